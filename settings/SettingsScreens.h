#pragma once

#include "platform/engine/Engine.h"

class optionUI;
class languageUI;
class creditUI;

// The settings screens of the main scene, hidden until opened: the options and the language and credits
// screens the options open.
struct SettingsScreens {
    optionUI* option = nullptr;
    languageUI* language = nullptr;
    creditUI* credit = nullptr;

    static SettingsScreens Create(platform::Engine& engine, platform::Transform* canvas);
};
