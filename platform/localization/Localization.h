#pragma once

#include <string>

#include "platform/reactive/Subject.h"

namespace platform {

// The language the game's texts are shown in, by name ("Korean", "English", "Taiwan", "Russian").
// Desktop players start in English until they choose.
class Localization {
public:
    static const std::string& CurrentLanguage();
    // Announces the change to LanguageChanged() when the language differs.
    static void SetCurrentLanguage(const std::string& language);
    static const Subject<std::string>& LanguageChanged();
};

}  // namespace platform
