#pragma once

#include <string>
#include <utility>

#include "platform/localization/Localization.h"

// Gives a test its own texts and language. At the end the language the test found comes back and the
// test's texts are dropped, so no test sees another one's terms.
class LocalizationScope {
public:
    explicit LocalizationScope(platform::Localization::Terms terms = {})
        : _previousLanguage(platform::Localization::CurrentLanguage()) {
        platform::Localization::SetTerms(std::move(terms));
    }
    ~LocalizationScope() {
        platform::Localization::SetTerms({});
        platform::Localization::SetCurrentLanguage(_previousLanguage);
    }
    LocalizationScope(const LocalizationScope&) = delete;
    LocalizationScope& operator=(const LocalizationScope&) = delete;

private:
    std::string _previousLanguage;
};
