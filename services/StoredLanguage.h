#pragma once

// The player's language choice as the stored settings keep it: the language screen writes it, the start-up
// reads it back, as each language's stored value in platform::kLanguages.
struct StoredLanguage {
    static constexpr const char* kSetting = "language";
};
