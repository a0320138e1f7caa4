#pragma once

// Settings of the build, fixed when the game is packaged.
struct BuildSettings {
    // Where a player whose build is too old gets the current one.
    static constexpr const char* kUpdateAddress = "https://tuskara.example/download";
    // The folder on the game's web server that holds "version.txt". Empty: no check, every build may run.
    // The environment variable TUSKARA_VERSION_ENDPOINT takes its place when set.
    static constexpr const char* kVersionEndpoint = "";
    // The page where players rate the game, opened by the options' rating button.
    static constexpr const char* kRatingAddress = "https://tuskara.example/rate";
};
