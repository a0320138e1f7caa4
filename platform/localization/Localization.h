#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/localization/Languages.h"
#include "platform/reactive/Subject.h"

namespace platform {

// The game's texts by translation term, and the language they are shown in, by name (one of kLanguages).
// Desktop players start in English until they choose.
class Localization {
public:
    // Every term is written in this language at least; the others fall back to it.
    static constexpr std::string_view kFallbackLanguage = "English";

    // One language's texts by term.
    using Texts = std::unordered_map<std::string, std::string>;
    // Each language's texts by language name.
    using Terms = std::unordered_map<std::string, Texts>;

    static const std::string& CurrentLanguage();
    // Announces the change to LanguageChanged() when the language differs.
    static void SetCurrentLanguage(const std::string& language);
    static const Subject<std::string>& LanguageChanged();

    // Replaces every text held. Terms reported unknown before are reported again if still unknown.
    static void SetTerms(Terms terms);
    // Whether any text is held in `language`.
    static bool HasLanguage(const std::string& language);
    // The term's text in the current language, else in English. A term with neither is shown as the term
    // itself, so a missing text is visible on screen; it is logged as a warning the first time only, since
    // screens redraw their texts often.
    static std::string Translate(const std::string& term);
};

}  // namespace platform
