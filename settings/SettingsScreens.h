#pragma once

#include "platform/engine/Engine.h"

class optionUI;
class languageUI;
class creditUI;
class leaderboardUI;
class screenshotUI;
class cloudremoteUI;

// The settings screens of the main scene, hidden until opened: the options, the language, credits and
// leaderboard screens the options open, the cloud remote screen of the link button, and the screenshot
// screen of the around view.
struct SettingsScreens {
    optionUI* option = nullptr;
    languageUI* language = nullptr;
    creditUI* credit = nullptr;
    leaderboardUI* leaderboard = nullptr;
    screenshotUI* screenshot = nullptr;
    cloudremoteUI* cloudremote = nullptr;

    static SettingsScreens Create(platform::Engine& engine, platform::Transform* canvas);
};
