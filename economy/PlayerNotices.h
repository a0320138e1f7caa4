#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tables/ItemTable.h"

// What the rules tell the player: an information box, a toast for goods received, the tutorial's next step.
// The rules stand below the screens, so the screens hand in how each notice is shown when a scene builds its
// standard screens (ui/StandardScreens); until then a notice goes unshown, as it would in a scene without
// those screens.
struct PlayerNotices {
    std::function<void(const std::string& text)> message;
    std::function<void(std::shared_ptr<ItemTable::Data> item, std::string count)> itemGet;
    std::function<void(const std::string& step)> tutorialStep;

    static PlayerNotices& Current();

    static void ShowMessage(const std::string& text);
    static void ShowItemGet(std::shared_ptr<ItemTable::Data> item, std::string count);
    static void NextTutorialStep(const std::string& step);
};
