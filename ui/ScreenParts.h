#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"
#include "ui/StandardScreens.h"

// The pieces every screen is built from, laid out on the reference canvas.
namespace ScreenParts {

inline constexpr platform::Rect kFullScreen{0.f, 0.f, StandardScreens::kCanvasWidth, StandardScreens::kCanvasHeight};

// A screen object: its rectangle and its registry element, by name and category.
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
