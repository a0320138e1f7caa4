#pragma once

#include <string>
#include <utility>

#include "platform/art/Color.h"
#include "ui/ScreenParts.h"

// The settings screens' panels are white: their own texts are written in a dark ink (labels on buttons stay
// white on the buttons' orange).
inline constexpr platform::Color kSettingsInk{70, 64, 60, 255};

// A text of a settings panel, in the panels' ink.
inline platform::Text& AddInkText(platform::Engine& engine, platform::Transform& parent, std::string name,
                                  platform::Rect rect) {
    platform::Text& text = ScreenParts::AddText(engine, parent, std::move(name), rect);
    text.color = kSettingsInk;
    return text;
}
