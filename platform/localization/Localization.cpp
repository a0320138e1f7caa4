#include "platform/localization/Localization.h"

#include <unordered_set>

#include "platform/Log.h"

namespace platform {
namespace {

std::string& HeldLanguage() {
    static std::string language(Localization::kFallbackLanguage);
    return language;
}

Subject<std::string>& Changed() {
    static Subject<std::string> changed;
    return changed;
}

Localization::Terms& HeldTerms() {
    static Localization::Terms terms;
    return terms;
}

std::unordered_set<std::string>& ReportedUnknown() {
    static std::unordered_set<std::string> reported;
    return reported;
}

// The pointer leads into the held table and is good only until SetTerms replaces it, which is why
// Translate returns a copy.
const std::string* Find(const std::string& language, const std::string& term) {
    const auto texts = HeldTerms().find(language);
    if (texts == HeldTerms().end()) return nullptr;
    const auto text = texts->second.find(term);
    return text == texts->second.end() ? nullptr : &text->second;
}

}  // namespace

const std::string& Localization::CurrentLanguage() {
    return HeldLanguage();
}

void Localization::SetCurrentLanguage(const std::string& language) {
    if (HeldLanguage() == language) return;
    HeldLanguage() = language;
    Changed().OnNext(language);
}

const Subject<std::string>& Localization::LanguageChanged() {
    return Changed();
}

void Localization::SetTerms(Terms terms) {
    HeldTerms() = std::move(terms);
    ReportedUnknown().clear();
}

bool Localization::HasLanguage(const std::string& language) {
    const auto texts = HeldTerms().find(language);
    if (texts == HeldTerms().end()) return false;
    // A language whose texts are all empty counts as not held.
    for (const auto& [term, text] : texts->second)
        if (!text.empty()) return true;
    return false;
}

std::string Localization::Translate(const std::string& term) {
    if (const std::string* text = Find(HeldLanguage(), term)) return *text;
    if (const std::string* text = Find(std::string(kFallbackLanguage), term)) return *text;
    if (ReportedUnknown().insert(term).second) Log::Warning("unknown translation term \"" + term + "\"");
    return term;
}

}  // namespace platform
