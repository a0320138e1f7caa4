#pragma once

#include <array>

namespace platform {

// Every sound the game plays by name; each is the file "<content>/sound/<name>.wav". The content check wants
// a file for each, and the sound device's player knows the music and the ambience by their names here.
struct SoundNames {
    // Asks for the park's background: its music, played piece after piece on its own bus, and the ambience
    // under it. The first piece carries the same name.
    static constexpr const char* Music = "Background";
    static constexpr std::array<const char*, 3> MusicPieces{Music, "Background_stroll", "Background_evening"};

    // The ambience's two loops, on the effects bus: a murmur that rises with the crowd, and birds.
    static constexpr const char* Crowd = "ambience_crowd";
    static constexpr const char* Birds = "ambience_birds";

    // A ticket paid at a lane.
    static constexpr const char* Coin = "coin";

    // The sounds that play once each.
    static constexpr std::array<const char*, 6> Effects{"start", "Buy", Coin, "Error", "Itemget", "roulette"};

    // Every file the content carries.
    static constexpr std::array<const char*, 11> All{"start",        "Buy",   Coin,  "Error", "Itemget", "roulette",
                                                     MusicPieces[0], MusicPieces[1], MusicPieces[2], Crowd, Birds};
};

}  // namespace platform
