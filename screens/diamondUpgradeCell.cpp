#include "screens/diamondUpgradeCell.h"

#include <string>

#include "economy/ExtensionMethods.h"
#include "economy/ParkPurchases.h"
#include "screens/BuyQuantity.h"
#include "screens/RowPlaceholder.h"
#include "screens/RowWidgets.h"
#include "ui/MessageBoxUtility.h"

void diamondUpgradeCell::Init() {
    name = RowWidgets::Find<platform::Text>(gameObject(), "name");
    desc = RowWidgets::Find<platform::Text>(gameObject(), "desc");
    skillimg = RowWidgets::Find<platform::Picture>(gameObject(), "skillimg");
    upgradeBtn = RowWidgets::Find<platform::Button>(gameObject(), "upgradeBtn");
    if (upgradeBtn != nullptr) upgradeBtnText = upgradeBtn->gameObject().GetComponentInChildren<platform::Text>(true);
    auto& bag = gameObject().Disposables();
    bag.Add(data.SkipFirst().Subscribe([this](const std::shared_ptr<DiamondShopTable::Data>& record) { Redraw(record); }));
    if (upgradeBtn != nullptr) bag.Add(upgradeBtn->onClick().Subscribe([this](const platform::Unit&) { Upgrade(); }));
    bag.Add(BuyQuantity::Changed().Subscribe([this](const platform::Unit&) { Redraw(data.Value()); }));
}

void diamondUpgradeCell::SetData(const Velkor::UI::ScrollView::ScrollItemData& item) {
    data.SetValueAndForceNotify(item.As<DiamondShopTable::Data>());
}

void diamondUpgradeCell::Redraw(const std::shared_ptr<DiamondShopTable::Data>& record) {
    if (!record) {
        RowPlaceholder::WarnOnce("a diamond upgrade cell was given something that is not an upgrade");
        if (name != nullptr) name->text = "";
        if (desc != nullptr) desc->text = "";
        if (skillimg != nullptr) RowPlaceholder::ShowItemArt(*skillimg, "");
        if (upgradeBtn != nullptr) upgradeBtn->gameObject().SetActive(false);
        return;
    }
    const bool atMax = record->level >= LEVELMAX;
    if (name != nullptr)
        name->text = ExtensionMethods::Format("{0}\n<color=blue>Level : {1}</color>",
                                              {ExtensionMethods::GetTranslateText(record->name), std::to_string(record->level)});
    if (desc != nullptr) desc->text = record->GetDesc(atMax);
    if (upgradeBtnText != nullptr) upgradeBtnText->text = BuyQuantity::PriceLabel({Purchase::Kind::DiamondUpgrade, record->key});
    if (skillimg != nullptr) RowPlaceholder::ShowItemArt(*skillimg, record->name);
    if (upgradeBtn != nullptr) upgradeBtn->gameObject().SetActive(!atMax);
}

// The level never passes the maximum, even from a second press in the frame the button goes: the gate
// refuses an upgrade at its maximum.
void diamondUpgradeCell::Upgrade() {
    const auto record = data.Value();
    if (!record) return;
    const Purchase purchase{Purchase::Kind::DiamondUpgrade, record->key};
    ParkPurchases::Buy(purchase, BuyQuantity::Levels(purchase), [this, record] {
        MessageBoxUtility::ShowToastMessage(ExtensionMethods::GetTranslateText("upgrade_success_msg"));
        data.SetValueAndForceNotify(record);
    });
}
