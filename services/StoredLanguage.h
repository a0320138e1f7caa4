#pragma once

// The player's language choice as the stored settings keep it: the language screen writes it, the start-up
// reads it back (23 Korean, 10 English, 40 Taiwan, 30 Russian).
struct StoredLanguage {
    static constexpr const char* kSetting = "language";
};
