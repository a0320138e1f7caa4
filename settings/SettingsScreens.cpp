/*
 * Creates the six settings screens on one canvas and returns plain pointers to them, which the
 * struct does not delete.
 */
#include "settings/SettingsScreens.h"

#include "settings/CloudRemoteLayout.h"
#include "settings/creditUI.h"
#include "settings/languageUI.h"
#include "settings/leaderboardUI.h"
#include "settings/optionUI.h"
#include "settings/screenshotUI.h"

SettingsScreens SettingsScreens::Create(platform::Engine& engine, platform::Transform* canvas) {
    SettingsScreens screens;
    // Every Create returns a reference, so no member is still null when the struct is returned.
    screens.option = &optionUI::Create(engine, canvas);
    screens.language = &languageUI::Create(engine, canvas);
    screens.credit = &creditUI::Create(engine, canvas);
    screens.leaderboard = &leaderboardUI::Create(engine, canvas);
    screens.screenshot = &screenshotUI::Create(engine, canvas);
    screens.cloudremote = &CloudRemoteLayout::Create(engine, canvas);
    return screens;
}
