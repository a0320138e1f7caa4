#include "rewards/fieldshopUI.h"

#include <array>
#include <string>
#include <utility>

#include "economy/ExtensionMethods.h"
#include "economy/FieldShopRules.h"
#include "economy/GameDocument.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "rewards/RewardScreenParts.h"
#include "rewards/RewardShops.h"
#include "ui/MessageBoxUtility.h"

namespace {

using RewardScreenParts::Tr;

// A field shop by its item's name.
struct FieldShop {
    const char* name;
    int itemKey;
    EPaymentType staff;
    int hireEntry;
    const char* upgrade;
    const char* hireText;
    const char* noadsText;
};

constexpr std::array<FieldShop, 3> kShops{{
    {"cafe", 11, EPaymentType::cafe, 14, "diamond_cafe", "cafe_hire_text", "cafe_noads_text"},
    {"souvenir", 12, EPaymentType::souvenir, 15, "diamond_souvenir", "souvenir_hire_text", "souvenir_noads_text"},
    {"food", 13, EPaymentType::food, 16, "diamond_food", "food_hire_text", "food_noads_text"},
}};

const FieldShop* ByName(const std::string& name) {
    for (const FieldShop& shop : kShops) {
        if (name == shop.name) return &shop;
    }
    return nullptr;
}

const FieldShop* ByKey(int key) {
    for (const FieldShop& shop : kShops) {
        if (key == shop.itemKey) return &shop;
    }
    return nullptr;
}

User& Player() { return Singleton<DataManager>::Instance().USER; }

bool OwnsStaff(const ItemTable::Data& item) {
    const FieldShop* shop = ByName(item.name);
    return shop != nullptr && Player().paymentstate.ContainsKey(shop->staff);
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void fieldshopUI::Init() {
    UIBase::Init();
    if (hireBtn != nullptr) hireBtnText = hireBtn->gameObject().GetComponentInChildren<platform::Text>(true);
    Bind();
    StartCoroutine(CoRedraw());
}

// Every new shop redraws at once, also when the screen is already open on another shop.
void fieldshopUI::Bind() {
    auto& bag = gameObject().Disposables();
    bag.Add(shop.SkipFirst().Subscribe([this](const std::shared_ptr<ItemTable::Data>& item) {
        if (item && title != nullptr) title->text = Tr(item->name);
        Refresh();
    }));
    if (watchAdBtn != nullptr) bag.Add(watchAdBtn->onClick().Subscribe([this](const platform::Unit&) { WatchAd(); }));
    if (getBtn != nullptr) bag.Add(getBtn->onClick().Subscribe([this](const platform::Unit&) { Collect(); }));
    if (hireBtn != nullptr) bag.Add(hireBtn->onClick().Subscribe([this](const platform::Unit&) { Hire(); }));
    // Staff hired while the screen is open swap the panels at once.
    bag.Add(Player().paymentstate.ObserveAdd().Subscribe([this](const auto&) { Refresh(); }));
}

void fieldshopUI::BeforeShow() {
    UIBase::BeforeShow();
    if (shop.Value() && title != nullptr) title->text = Tr(shop.Value()->name);
}

void fieldshopUI::AfterShow() {
    UIBase::AfterShow();
    Refresh();
}

void fieldshopUI::SetData(std::shared_ptr<ItemTable::Data> data) {
    shop.SetValueAndForceNotify(std::move(data));
    platform::ScreenRegistry::Current().ShowUiElement(kName, MessageBoxUtility::kCategory, true, false);
}

void fieldshopUI::Refresh() {
    const auto& item = shop.Value();
    if (!item) return;
    if (const FieldShop* known = ByName(item->name)) {
        SetShown(adsTr, !OwnsStaff(*item));
        if (hireBtnText != nullptr) hireBtnText->text = Tr(known->hireText);
        if (noadsText != nullptr) noadsText->text = Tr(known->noadsText);
    }
    SetShown(noadsTr, adsTr == nullptr || !adsTr->activeSelf());
    if (desc != nullptr) desc->text = Tr(item->desc);
    if (shopImg != nullptr) shopImg->sprite = {item->sprite, RewardScreenParts::kItemBundle};
    // A shop whose upgrade the table lacks earns unraised, rather than showing the last shop's takings.
    if (const FieldShop* byKey = ByKey(item->key)) {
        receivedgold = FieldShopRules::Takings(*item, FieldShopRules::UpgradeLevel(byKey->upgrade).value_or(0));
    }
    if (countText != nullptr) countText->text = ExtensionMethods::ToCurrencyString(receivedgold);
}

void fieldshopUI::GetReward() {
    if (const auto& item = shop.Value()) Pay(*item, receivedgold);
}

void fieldshopUI::Pay(ItemTable::Data& item, double gold) { FieldShopRules::Collect(item, gold, true); }

// The shop and the takings the player saw when asking for the ad are what the reward pays, even if the
// screen has closed or moved on to another shop by the time the reward arrives.
void fieldshopUI::WatchAd() {
    const auto item = shop.Value();
    if (!item || OwnsStaff(*item)) return;
    _offer.Request([item, gold = receivedgold] {
        Pay(*item, gold);
        Singleton<GameDocument>::Instance().LogEvent("reward_fieldshop");
        RewardScreenParts::HideIfShown(kName);
    });
}

void fieldshopUI::Collect() {
    const auto& item = shop.Value();
    if (!item || !OwnsStaff(*item) || !RewardScreenParts::IsShown(kName)) return;
    GetReward();
    RewardScreenParts::HideIfShown(kName);
}

void fieldshopUI::Hire() const {
    const auto& item = shop.Value();
    if (!item) return;
    if (const FieldShop* known = ByName(item->name)) RewardShops::OpenEntry(known->hireEntry);
}

platform::Routine fieldshopUI::CoRedraw() {
    while (true) {
        co_await platform::WaitForSeconds(1.0);
        if (RewardScreenParts::IsShown(kName)) Refresh();
    }
}
