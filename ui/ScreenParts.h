#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/LayoutRegion.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"
#include "ui/StandardScreens.h"

// The pieces every screen is built from. A screen's widgets give their rectangles in its region's design
// units (see platform::LayoutRegion): a dialog is drawn in the units of the old tall canvas, three quarters of
// a layout unit each, centred in the window; the HUD is pinned in parts to the window's edges.
namespace ScreenParts {

// A screen's or a backdrop's rectangle that stands for the whole window: a backdrop with it dims the whole
// window and takes every press; a screen with it draws no panel of its own.
inline constexpr platform::Rect kFullScreen{0.f, 0.f, StandardScreens::kCanvasWidth, StandardScreens::kCanvasHeight};
// Layout units per design unit of a dialog: a dialog of at most 760 units' height fits a window of 600.
inline constexpr float kDialogUnit = 0.75f;

// Pins `object` and what lies under it to the window: its design point (pinX, pinY) at the window's point
// (anchorX, anchorY), in shares of the window's size, one design unit `unit` layout units wide. Replaces the
// pin it had.
platform::LayoutRegion& Pin(platform::GameObject& object, float anchorX, float anchorY, float pinX, float pinY,
                            float unit = 1.f);
// The unit at which `panel` fits the smallest window (800 x 600 layout units, with a margin): kDialogUnit,
// or less for a panel taller than 760 design units (its texts must then be larger to stay readable).
float FittingUnit(platform::Rect panel);
// `panel`'s centre at the window's centre, at the unit that fits it: the pin every screen starts with.
platform::LayoutRegion& Centre(platform::GameObject& object, platform::Rect panel);

// A screen object: its rectangle and its registry element, by name and category, centred in the window.
platform::GameObject& MakeScreen(platform::Engine& engine, platform::Transform* parent, const std::string& name,
                                 const std::string& category, platform::Rect rect);
// A child with its place on the canvas.
platform::GameObject& MakeChild(platform::Engine& engine, platform::Transform& parent, std::string name,
                                platform::Rect rect);
platform::Text& AddText(platform::Engine& engine, platform::Transform& parent, std::string name,
                        platform::Rect rect);
// A button whose text child "label" fills it.
platform::Button& AddButton(platform::Engine& engine, platform::Transform& parent, std::string name,
                            platform::Rect rect, const std::string& label);

}  // namespace ScreenParts
