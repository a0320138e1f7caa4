#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/OnClickAction.h"

// The base of every screen. The scene's controller calls Init once; the screen registry then calls
// BeforeShow when the screen begins to show, AfterShow once it is shown and Hide when it begins to go away.
// Overrides call the base version first. Subscriptions a screen makes go into its object's Disposables(),
// so they end with the screen.
class UIBase : public platform::Behaviour {
public:
    platform::RectArea* Panel = nullptr;
    platform::Rect LastSafeArea;
    platform::OnClickAction* _overlay = nullptr;
    platform::UIElement* _uiElement = nullptr;

    virtual void Init();
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void Hide() {}
    // Draws the screen again from the record; a screen whose content depends on what the player owns
    // overrides it, so a dialog closing over it can bring it up to date.
    virtual void Refresh() {}
    // Writes the screen's texts again in the current language; called when the language changes while the
    // screen is shown. A screen whose texts are put together in code (not only TranslatedText) overrides it.
    virtual void Retranslate() {}

private:
    void HookOverlay();
    void HookElement();
};
