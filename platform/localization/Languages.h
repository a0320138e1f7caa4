#pragma once

#include <array>
#include <string_view>

namespace platform {

// The family of letters a language's texts are drawn in first; the window keeps a font file for each.
enum class Typeface { Gothic, TraditionalChinese, CyrillicSans };

// One language the game is written in.
struct Language {
    std::string_view name;       // the translation lookup's and the translation content's name
    int stored;                  // the stored setting "language" that keeps the choice
    std::string_view toggleName; // the language screen's toggle for it
    std::string_view labelTerm;  // the translation term of the language's own name
    Typeface typeface;
};

// Every language, in the order the language screen offers them.
inline constexpr std::array<Language, 4> kLanguages{{
    {"Korean", 23, "Korean", "language_Korean", Typeface::Gothic},
    {"English", 10, "English", "language_English", Typeface::Gothic},
    {"Taiwan", 40, "Chinese (Taiwan)", "language_Taiwan", Typeface::TraditionalChinese},
    {"Russian", 30, "Russian", "language_Russian", Typeface::CyrillicSans},
}};

// The language of that name, or none.
constexpr const Language* FindLanguage(std::string_view name) {
    for (const Language& language : kLanguages)
        if (language.name == name) return &language;
    return nullptr;
}

// The language a stored setting keeps, or none for a value no language stores.
constexpr const Language* FindStoredLanguage(int stored) {
    for (const Language& language : kLanguages)
        if (language.stored == stored) return &language;
    return nullptr;
}

}  // namespace platform
