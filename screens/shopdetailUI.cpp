#include "screens/shopdetailUI.h"

#include <string>
#include <utility>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "screens/RowPlaceholder.h"
#include "ui/MessageBoxUtility.h"

namespace {

platform::ScreenRegistry& Registry() { return platform::ScreenRegistry::Current(); }

// Null for a screen that is not registered or not visible, so Hide refreshes only what the player
// can see.
UIBase* ShownScreen(const std::string& name) {
    const auto elements = Registry().GetUiElements(name, MessageBoxUtility::kCategory);
    if (elements.empty() || !elements.front()->isVisible()) return nullptr;
    return elements.front()->gameObject().GetComponent<UIBase>();
}

// The screen whose offer a package is, by the package it grants.
const char* ScreenOfPackage(int32_t limitkey) {
    // Three packages share the "fieldshop" screen; a key outside these cases gives null and Hide
    // skips that refresh.
    switch (static_cast<EPaymentType>(limitkey)) {
        case EPaymentType::customer: return "adarrived";
        case EPaymentType::cafe:
        case EPaymentType::souvenir:
        case EPaymentType::food: return "fieldshop";
        case EPaymentType::offline: return "offline";
        default: return nullptr;
    }
}

// What the entry holds (its diamonds, or the lasting effect its description gives) and its price: this
// desktop game takes no payments, so every entry is free to take.
std::string ContentsText(const ShopTable::Data& entry) {
    const std::string holds =
        entry.reward > 0 ? ExtensionMethods::Format(ExtensionMethods::GetTranslateText("shop_contents_diamonds"),
                                                    {ExtensionMethods::ToCurrencyString(entry.reward)})
                         : ExtensionMethods::GetTranslateText("shop_contents_package");
    return holds + "\n" + ExtensionMethods::GetTranslateText("shop_price_free");
}

void SetText(platform::Text* text, std::string value) {
    if (text != nullptr) text->text = std::move(value);
}

}  // namespace

void shopdetailUI::Init() {
    UIBase::Init();
    auto& bag = gameObject().Disposables();
    bag.Add(shop.SkipFirst().Subscribe([this](const std::shared_ptr<ShopTable::Data>& entry) { Redraw(entry); }));
    if (buyBtn != nullptr) bag.Add(buyBtn->onClick().Subscribe([this](const platform::Unit&) { SetReward(); }));
    if (closeBtn != nullptr)
        bag.Add(closeBtn->onClick().Subscribe([](const platform::Unit&) { Registry().BackButtonEvent(); }));
}

void shopdetailUI::SetData(std::shared_ptr<ShopTable::Data> data) {
    // Shown first, then filled; setting by force redraws even when the same entry is opened again.
    Registry().ShowUiElement(kName, MessageBoxUtility::kCategory, true, false);
    shop.SetValueAndForceNotify(std::move(data));
}

void shopdetailUI::Redraw(const std::shared_ptr<ShopTable::Data>& entry) {
    if (!entry) {
        RowPlaceholder::WarnOnce("the shop detail was opened without a shop entry");
        SetText(shoptitle, "");
        SetText(shopText, "");
        SetText(contentText, "");
        if (shopImg != nullptr) RowPlaceholder::ShowItemArt(*shopImg, "");
        return;
    }
    SetText(shoptitle, ExtensionMethods::GetTranslateText(entry->name));
    SetText(shopText, ExtensionMethods::GetTranslateText(entry->desc));
    SetText(contentText, ContentsText(*entry));
    if (shopImg != nullptr) RowPlaceholder::ShowItemArt(*shopImg, entry->image);
}

// An entry is handed over once: a press while the dialog is already closing, or on an entry the player
// already has, gives nothing more. The shop group reaches storage at once, so neither a crash nor a cloud
// save taken meanwhile can lose what was handed over.
void shopdetailUI::SetReward() {
    const auto entry = shop.Value();
    if (!entry || entry->buycash || _uiElement == nullptr || !_uiElement->isVisible()) return;
    User& player = Singleton<DataManager>::Instance().USER;
    GameDocument& document = Singleton<GameDocument>::Instance();
    // A reward of 500 adds 500 diamonds, while a reward of 0 marks an entry without diamonds,
    // which goes through SetPaymentData instead.
    if (entry->reward != 0) {
        document.ChangeGoods(EGoodsType::Diamond, entry->reward, true);
    } else {
        Singleton<DataManager>::Instance().SetPaymentData();
    }
    // Both fields are set before the save below so that it can carry them. The HUD's PickSale
    // reads an endtime of 0 as never offered, but it passes over bought entries first, so this one
    // does not come back.
    entry->buycash = true;
    entry->endtime = 0;
    const auto package = static_cast<EPaymentType>(entry->limitkey);
    // Added only when absent: None stands for no package, and the HUD watches additions to hide
    // its package button.
    if (package != EPaymentType::None && !player.paymentstate.ContainsKey(package)) player.paymentstate.Add(package, true);
    auto& saves = Singleton<SaveLoadController>::Instance();
    saves.SavePlayer(ESaveType::Shop);
    // A failed write is only logged; the goods stay granted in memory and the dialog still closes.
    if (const auto written = saves.file().Sync(); !written)
        platform::Log::Error("The shop entry was handed over but could not be written: " + written.error);
    // The HUD listens here and, for a sale, stops its countdown and hides the sale button.
    document.paymentitem.SetValueAndForceNotify(entry);
    // Closing comes last, so the refreshes in Hide already see the entry as bought.
    Registry().BackButtonEvent();
}

void shopdetailUI::Hide() {
    UIBase::Hide();
    const auto entry = shop.Value();
    if (!entry) return;
    // Refreshes the offer's own screen after any closing, bought or not.
    if (const char* name = ScreenOfPackage(entry->limitkey)) {
        if (UIBase* screen = ShownScreen(name)) screen->Refresh();
    }
    // A pack taken from the shop list leaves it at once.
    if (UIBase* list = ShownScreen("shop")) list->Refresh();
}

void shopdetailUI::Retranslate() { Redraw(shop.Value()); }

shopdetailUI* shopdetailUI::Find() {
    // Visibility isn't asked for, since callers look the dialog up in order to open it; null means
    // it is not registered or lacks its component.
    const auto elements = Registry().GetUiElements(kName, MessageBoxUtility::kCategory);
    return elements.empty() ? nullptr : elements.front()->gameObject().GetComponent<shopdetailUI>();
}
