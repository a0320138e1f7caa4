#pragma once

// Settings of the build, fixed when the game is packaged.
struct BuildSettings {
    // Where a player whose build is too old gets the current one.
    static constexpr const char* kUpdateAddress = "https://tuskara.example/download";
    // The folder on the game's web server that holds "version.txt". Empty: no check, every build may run.
    // The environment variable TUSKARA_VERSION_ENDPOINT takes its place when set.
    static constexpr const char* kVersionEndpoint = "";
    // The game's id in the desktop's software centres: its AppStream metainfo and Debian package carry it.
    static constexpr const char* kApplicationId = "example.tuskara.Tuskara";
    // The page where players rate the game, opened by the options' rating button: on the desktop, the game's
    // page in the software centre, where its ratings and reviews are.
    static constexpr const char* kRatingAddress = "appstream://example.tuskara.Tuskara";
};
