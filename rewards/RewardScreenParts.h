#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"

// The frame the reward dialogs share, on the reference canvas: a dimmed background that closes the dialog
// when tapped, the panel, a title along its top and a close button in its corner.
namespace RewardScreenParts {

inline constexpr int kItemBundle = 1;

struct Dialog {
    platform::GameObject& screen;
    platform::Text& title;
    platform::Button& closeBtn;
};

// The dialog `name` of category "SceneMain" over `panel`, hidden until opened.
Dialog MakeDialog(platform::Engine& engine, platform::Transform* canvas, const std::string& name,
                  platform::Rect panel);
platform::Picture& AddPicture(platform::Engine& engine, platform::Transform& parent, std::string name,
                              platform::Rect rect, const std::string& sprite);
platform::Text& AddLabel(platform::Engine& engine, platform::Transform& parent, std::string name,
                         platform::Rect rect, int fontSize);
// A closeBtn pressed by the player closes the dialog like the back key, since it was opened with history.
void ClosesByBack(platform::Button& button);
// Hides the dialog `name` by name when it is still shown and forgets its place in the history, so the next
// back press does not spend itself on a dialog that is already gone.
void HideIfShown(const std::string& name);
bool IsShown(const std::string& name);
// The text of a translation term.
std::string Tr(const std::string& term);

// A fixed label in the player's language, kept so when the language changes.
void Translated(platform::Text& text, std::string term);
// The same for the label inside a button.
void TranslatedLabel(platform::Button& button, std::string term);

}  // namespace RewardScreenParts
