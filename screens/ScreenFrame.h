#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"

// The frame the shop, upgrade and quest screens share on the reference canvas: a dialog panel over a
// backdrop that closes it when tapped, a translated title and a close button, and small pieces for their
// rows.
namespace ScreenFrame {

inline constexpr platform::Rect kPanel{20.f, 100.f, 680.f, 740.f};
inline constexpr platform::Rect kTitle{40.f, 115.f, 560.f, 70.f};
inline constexpr platform::Rect kCloseButton{615.f, 112.f, 70.f, 70.f};
inline constexpr int kItemBundle = 1;
inline constexpr platform::Color kRowPlate{52, 70, 100, 255};

// A "SceneMain" screen of `rect` with its backdrop "layout", hidden until opened.
platform::GameObject& MakeDialog(platform::Engine& engine, platform::Transform* canvas, const std::string& name,
                                 platform::Rect rect);
// A text that shows `term` in the current language.
platform::Text& AddTranslated(platform::Engine& engine, platform::Transform& parent, std::string name,
                              platform::Rect rect, const std::string& term, int fontSize = 32);
// A button whose label "label" shows `term` in the current language.
platform::Button& AddTranslatedButton(platform::Engine& engine, platform::Transform& parent, std::string name,
                                      platform::Rect rect, const std::string& term);
// The screen's title and its close button "closeBtn".
platform::Button& AddTitleAndClose(platform::Engine& engine, platform::Transform& screen, const std::string& term);
// A plain coloured plate (a row's background) or an item-bundle picture.
platform::Picture& AddPlate(platform::Engine& engine, platform::Transform& parent, std::string name,
                            platform::Rect rect, platform::Color color = kRowPlate);
platform::Picture& AddItemPicture(platform::Engine& engine, platform::Transform& parent, std::string name,
                                  platform::Rect rect, const std::string& sprite);
// A row template for a recycling view: inactive, laid out from the canvas origin, marked as a row.
platform::GameObject& MakeRowTemplate(platform::Engine& engine, platform::Transform& view, std::string name,
                                      platform::Rect cell);

}  // namespace ScreenFrame
