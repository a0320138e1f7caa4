#pragma once

#include <array>

#include "platform/engine/Engine.h"
#include "platform/widgets/Rect.h"
#include "screens/mainUI.h"

// Builds the HUD "main" (category "SceneMain") on the 720 x 1280 reference canvas: the balances and the name
// along the top, the two side buttons and the hidden developer buttons on the left edge, the sale, package,
// double-gold and roulette buttons on the right edge and the shop, upgrades, quests and options buttons
// along the bottom. Every button carries a text child (its label, or the sale countdown) and, where the item
// bundle has a fitting picture, an icon. The HUD starts shown; its Init is left to the scene's controller.
struct MainHudLayout {
    // A button that only opens a screen by name; the button's object is named after that screen, as every
    // HUD button is, so scripts and the tutorial find "the roulette button" as "roulette".
    struct Link {
        const char* screen;  // the screen it opens, with history
        const char* label;  // the translation term of its label
        const char* icon;  // a picture of the item bundle, or empty
        platform::Rect rect;
    };

    static constexpr std::array<Link, 6> kLinks{{
        {"doublereward", "hud_doublereward", "gold", {590.f, 440.f, 120.f, 120.f}},
        {"roulette", "hud_roulette", "roulette", {590.f, 580.f, 120.f, 120.f}},
        {"shop", "hud_shop", "shop", {7.5f, 1150.f, 165.f, 120.f}},
        {"diamondshop", "hud_diamondshop", "diamond_icon", {187.5f, 1150.f, 165.f, 120.f}},
        {"quest", "hud_quest", "quest", {367.5f, 1150.f, 165.f, 120.f}},
        {"option", "hud_option", "option", {547.5f, 1150.f, 165.f, 120.f}},
    }};
    // The screens the HUD's own buttons open by name.
    static constexpr const char* kArrivedScreen = "adarrived";
    static constexpr const char* kBillingScreen = "adbilling";
    static constexpr const char* kSaleScreen = "sale";
    static constexpr const char* kPackageScreen = "shopdetail";  // the starter package's details

    static mainUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
