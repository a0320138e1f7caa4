#pragma once

#include <array>

namespace platform {

// Every sound the game plays by name; each is the file "<content>/sound/<name>.wav". The content check wants
// a file for each, and the sound device's player knows the music by its name here.
struct SoundNames {
    // The park's music, looped on its own bus; every other sound plays once.
    static constexpr const char* Music = "Background";

    static constexpr std::array<const char*, 6> All{"start", Music, "Buy", "Error", "Itemget", "roulette"};
};

}  // namespace platform
