#pragma once

#include <array>

#include "platform/engine/Engine.h"
#include "platform/widgets/Rect.h"
#include "screens/mainUI.h"

// Builds the HUD "main" (category "SceneMain") for a landscape window, in layout units, in three parts pinned
// to the window: at the top-left corner the balances and the name on an opaque plate, under them the two ad
// buttons (visitors, fast pay), the minimap's place and the hidden developer buttons; on the right edge, by
// the column's middle, the sale, package, double-gold and roulette buttons; at the bottom's middle the shop,
// upgrades, quests and options buttons. So the park's middle stays clear at every window size. Every button
// carries a text child (its label, or the sale countdown) and, where the item bundle has a fitting picture,
// an icon. The HUD starts shown; its Init is left to the scene's controller.
struct MainHudLayout {
    // A button that only opens a screen by name; the button's object is named after that screen, as every
    // HUD button is, so scripts and the tutorial find "the roulette button" as "roulette".
    struct Link {
        const char* screen;  // the screen it opens, with history
        const char* label;  // the translation term of its label
        const char* icon;  // a picture of the item bundle, or empty
        platform::Rect rect;
    };

    static constexpr float kSideButton = 84.f;
    // The parts' places on an 800 x 600 window; a larger window moves them with their pins.
    static constexpr platform::Rect kTopBar{0.f, 0.f, 800.f, 100.f};  // what the balances' plate covers, with room
    static constexpr platform::Rect kLeftColumn{0.f, 100.f, 100.f, 428.f};  // the two ad buttons and the minimap
    static constexpr platform::Rect kMinimap{8.f, 292.f, 120.f, 120.f};
    static constexpr platform::Rect kRightColumn{700.f, 0.f, 92.f, 360.f};  // pinned by its middle right
    static constexpr platform::Rect kBottomBar{128.f, 528.f, 544.f, 64.f};  // pinned by its bottom middle

    static constexpr std::array<Link, 6> kLinks{{
        {"doublereward", "hud_doublereward", "gold", {708.f, 184.f, kSideButton, kSideButton}},
        {"roulette", "hud_roulette", "roulette", {708.f, 276.f, kSideButton, kSideButton}},
        {"shop", "hud_shop", "shop", {128.f, 528.f, 130.f, 64.f}},
        {"diamondshop", "hud_diamondshop", "diamond_icon", {266.f, 528.f, 130.f, 64.f}},
        {"quest", "hud_quest", "quest", {404.f, 528.f, 130.f, 64.f}},
        {"option", "hud_option", "option", {542.f, 528.f, 130.f, 64.f}},
    }};
    // The screens the HUD's own buttons open by name.
    static constexpr const char* kArrivedScreen = "adarrived";
    static constexpr const char* kBillingScreen = "adbilling";
    static constexpr const char* kSaleScreen = "sale";
    static constexpr const char* kPackageScreen = "shopdetail";  // the starter package's details

    static mainUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
