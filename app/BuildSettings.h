#pragma once

// Settings of the build, fixed when the game is packaged.
struct BuildSettings {
    // Where a player whose build is too old gets the current one.
    static constexpr const char* kUpdateAddress = "https://tuskara.example/download";
};
