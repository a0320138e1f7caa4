#pragma once

#include "platform/engine/Engine.h"

class optionUI;
class languageUI;
class creditUI;
class leaderboardUI;
class screenshotUI;

// The settings screens of the main scene, hidden until opened: the options, the language, credits and
// leaderboard screens the options open, and the screenshot screen of the around view.
struct SettingsScreens {
    optionUI* option = nullptr;
    languageUI* language = nullptr;
    creditUI* credit = nullptr;
    leaderboardUI* leaderboard = nullptr;
    screenshotUI* screenshot = nullptr;

    static SettingsScreens Create(platform::Engine& engine, platform::Transform* canvas);
};
