#include "platform/localization/Localization.h"

namespace platform {
namespace {

std::string& Language() {
    static std::string language = "English";
    return language;
}

Subject<std::string>& Changed() {
    static Subject<std::string> changed;
    return changed;
}

}  // namespace

const std::string& Localization::CurrentLanguage() { return Language(); }

void Localization::SetCurrentLanguage(const std::string& language) {
    if (Language() == language) return;
    Language() = language;
    Changed().OnNext(language);
}

const Subject<std::string>& Localization::LanguageChanged() { return Changed(); }

}  // namespace platform
