#include "ui/UIBase.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/ui/ScreenRegistry.h"

void UIBase::Init() {
    Panel = gameObject().GetComponent<platform::RectArea>();
    HookOverlay();
    HookElement();
}

// A tap on the "layout" background acts as the back key, so a dialog opened with history closes when the
// player taps outside it. Any handler already on the background keeps running first.
void UIBase::HookOverlay() {
    platform::Transform* layout = transform().Find("layout");
    _overlay = layout != nullptr ? layout->gameObject().GetComponent<platform::OnClickAction>() : nullptr;
    if (_overlay == nullptr) return;
    _overlay->OnClickEventHandler = [previous = std::move(_overlay->OnClickEventHandler)](
                                        const platform::PointerEvent& event) {
        if (previous) previous(event);
        platform::ScreenRegistry::Current().BackButtonEvent();
    };
}

void UIBase::HookElement() {
    _uiElement = gameObject().GetComponent<platform::UIElement>();
    if (_uiElement == nullptr) return;
    _uiElement->Init();
    auto& bag = gameObject().Disposables();
    bag.Add(_uiElement->showStarted().Subscribe([this](const platform::Unit&) { BeforeShow(); }));
    bag.Add(_uiElement->shown().Subscribe([this](const platform::Unit&) { AfterShow(); }));
    bag.Add(_uiElement->hideStarted().Subscribe([this](const platform::Unit&) { Hide(); }));
    bag.Add(platform::Localization::LanguageChanged().Subscribe([this](const std::string&) {
        if (_uiElement != nullptr && _uiElement->isVisible()) Retranslate();
    }));
}
