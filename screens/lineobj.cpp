#include "screens/lineobj.h"

#include <cstdio>
#include <string>
#include <vector>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/PurchaseHints.h"
#include "screens/BuyQuantity.h"
#include "screens/PriceLook.h"
#include "economy/ParkPurchases.h"
#include "platform/engine/GameObject.h"
#include "player/DataManager.h"

void lineobj::Init() {
    std::vector<platform::Button*> buttons;
    gameObject().GetComponentsInChildren(buttons, true);
    upgradeBtn = buttons.empty() ? nullptr : buttons.front();
    if (upgradeBtn == nullptr) return;
    if (platform::Transform* label = upgradeBtn->transform().Find("label"))
        costText = label->gameObject().GetComponent<platform::Text>();
    PriceLook::FollowGold(gameObject(), [this] { ShowPrice(); });
    gameObject().Disposables().Add(BuyQuantity::Changed().Subscribe([this](const platform::Unit&) { ShowPrice(); }));
    gameObject().Disposables().Add(
        upgradeBtn->onClick().Subscribe([this](const platform::Unit&) { _press.Press([this] { OnUpgrade(); }); }));
}

int32_t lineobj::LevelOf(int32_t lane) {
    const int32_t* level = Singleton<DataManager>::Instance().USER.billingkeypairs.Find(lane);
    return level != nullptr ? *level : 0;
}

std::string lineobj::TimeText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    std::string shown = text;
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

void lineobj::DataUpdate(int32_t lane) {
    pos = lane;
    const int32_t level = LevelOf(pos);
    if (charImg != nullptr) charImg->gameObject().SetActive(level != 0);
    // The time of the lane at its level, the same figure the lane bills by (a closed lane's at level 0).
    const float seconds = 60.0f / static_cast<float>(GameDocument::GetCashierTime(level));
    const std::string gain = ExtensionMethods::Format(ExtensionMethods::GetTranslateText("lane_gain"),
                                                      {PriceLook::Figure(PurchaseHints::LaneVisitorsGain(level))});
    mainText->text = ExtensionMethods::Format(ExtensionMethods::GetTranslateText("lane_info"),
                                              {std::to_string(pos), std::to_string(level), TimeText(seconds), gain});
    ShowPrice();
}

// The chosen quantity's total price and the level it leads to, dimmed while the gold falls short of it.
void lineobj::ShowPrice() {
    if (pos == 0) return;
    const Purchase purchase{Purchase::Kind::Lane, pos};
    if (costText != nullptr) costText->text = BuyQuantity::PriceLabel(purchase);
    PriceLook::Show(upgradeBtn, ParkPurchases::Price(purchase, BuyQuantity::Levels(purchase)));
}

void lineobj::OnUpgrade() {
    const int32_t lane = pos;
    // The purchase opens or raises the lane, saves the lanes and sends the long queues to choose again.
    const Purchase purchase{Purchase::Kind::Lane, lane};
    ParkPurchases::Buy(purchase, BuyQuantity::Levels(purchase), [this, lane] { DataUpdate(lane); });
}
