#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"

// The pieces the park's management screens share, on the reference canvas: a panel over a dimmed
// background (a tap outside closes it like the back key) with its title, the close button in the panel's
// corner, buttons labelled by a translation term, and price buttons with the gold coin before the price.
namespace ParkPanels {

inline constexpr int kItemBundle = 1;
inline constexpr float kTitleHeight = 70.f;
inline constexpr float kCloseSide = 120.f;

// A screen of category "SceneMain" named `name`, whose panel is `panel`, titled by `titleTerm`.
platform::GameObject& MakePanelScreen(platform::Engine& engine, platform::Transform* canvas,
                                      const std::string& name, platform::Rect panel, const std::string& titleTerm);
// A text showing translation term `term` in the current language.
platform::Text& AddTermText(platform::Engine& engine, platform::Transform& parent, std::string name,
                            platform::Rect rect, const std::string& term);
// A button whose "label" shows translation term `term`.
platform::Button& AddTermButton(platform::Engine& engine, platform::Transform& parent, std::string name,
                                platform::Rect rect, const std::string& term);
// A button with the gold coin on its left and its "label" (the price) beside it.
platform::Button& AddPriceButton(platform::Engine& engine, platform::Transform& parent, std::string name,
                                 platform::Rect rect);
// The top left corner of `panel`, facing the close button: where a screen's quantity toggle stands.
platform::Rect QuantityCorner(platform::Rect panel);
// A price button whose label has room for two lines: the price of the chosen quantity over where it leads.
platform::Button& AddQuantityPriceButton(platform::Engine& engine, platform::Transform& parent, std::string name,
                                         platform::Rect rect);
// "closeBtn" in the top right corner of `panel`.
platform::Button& AddCloseButton(platform::Engine& engine, platform::Transform& parent, platform::Rect panel);

}  // namespace ParkPanels
