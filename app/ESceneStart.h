#pragma once

// The start-up stages, as flags combined with bitwise or. The count of names sets the progress bar's maximum.
enum class ESceneStart : int {
    None = 1,
    TableData = 2,
    AssetBundle = 4,
    Login = 8,
    UI = 16,
    Ads = 32,
    Language = 64,
    Firebase = 128,
    allowlogin = 247,  // every stage but the sign-in: the sign-in may start
    All = 255,         // every stage: on to the main scene
};

inline constexpr int kESceneStartNameCount = 10;

constexpr int ToInt(ESceneStart flag) { return static_cast<int>(flag); }
