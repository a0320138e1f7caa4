/*
 * Shows one sale entry held in the reactive property shop: each forced set redraws the title,
 * description and picture. On showing, the entry comes from the HUD's running countdown, and an
 * empty answer closes the screen with a message. The buy button hands the entry on to the detail
 * dialog, so nothing is granted here.
 */
#include "screens/saleUI.h"

#include <utility>

#include "economy/ExtensionMethods.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "screens/RowPlaceholder.h"
#include "screens/mainUI.h"
#include "screens/shopdetailUI.h"
#include "ui/MessageBoxUtility.h"

namespace {

platform::ScreenRegistry& Registry() { return platform::ScreenRegistry::Current(); }

// Null when the HUD is not registered, lacks its component or counts no sale down; AfterShow
// treats all three alike.
std::shared_ptr<ShopTable::Data> HudSale() {
    const auto elements = Registry().GetUiElements(mainUI::kName, MessageBoxUtility::kCategory);
    const auto* hud = elements.empty() ? nullptr : elements.front()->gameObject().GetComponent<mainUI>();
    return hud != nullptr ? hud->CurrentSale() : nullptr;
}

}  // namespace

void saleUI::Init() {
    UIBase::Init();
    auto& bag = gameObject().Disposables();
    bag.Add(shop.SkipFirst().Subscribe([this](const std::shared_ptr<ShopTable::Data>& entry) { Redraw(entry); }));
    if (buyBtn != nullptr) bag.Add(buyBtn->onClick().Subscribe([this](const platform::Unit&) { OpenDetail(); }));
    if (closeBtn != nullptr)
        bag.Add(closeBtn->onClick().Subscribe([](const platform::Unit&) { Registry().BackButtonEvent(); }));
}

// The sale is the one the HUD counts down, never an earlier one that ran out.
void saleUI::AfterShow() {
    UIBase::AfterShow();
    auto sale = HudSale();
    // An empty sale is set too, which blanks the texts of an earlier one before the screen closes.
    shop.SetValueAndForceNotify(sale);
    if (sale) return;
    // The back event names no screen, so it is sent only while this one is up.
    if (_uiElement != nullptr && _uiElement->isVisible()) Registry().BackButtonEvent();
    MessageBoxUtility::ShowMessage_OK(ExtensionMethods::GetTranslateText("sale_none_msg"), [] {});
}

void saleUI::SetData(std::shared_ptr<ShopTable::Data> data) {
    // The entry is set after the show request, so it replaces a HUD sale that AfterShow has
    // already put in.
    Registry().ShowUiElement(kName, MessageBoxUtility::kCategory, true, false);
    shop.SetValueAndForceNotify(std::move(data));
}

void saleUI::Redraw(const std::shared_ptr<ShopTable::Data>& entry) {
    if (title != nullptr) title->text = entry ? ExtensionMethods::GetTranslateText(entry->name) : "";
    if (desc != nullptr) desc->text = entry ? ExtensionMethods::GetTranslateText(entry->desc) : "";
    if (itemimg != nullptr && entry) RowPlaceholder::ShowItemArt(*itemimg, entry->image);
}

// The sale screen gives way to the dialog that hands the sale over.
void saleUI::OpenDetail() {
    const auto entry = shop.Value();
    if (!entry || _uiElement == nullptr || !_uiElement->isVisible()) return;
    // Closing comes before opening the dialog, so that the back event is not meant for the dialog.
    Registry().BackButtonEvent();
    if (shopdetailUI* dialog = shopdetailUI::Find()) dialog->SetData(entry);
}
