#include "screens/lineobj.h"

#include <cstdio>
#include <string>
#include <vector>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/PurchaseHints.h"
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
    PriceLook::FollowGold(gameObject(), [this] {
        if (pos != 0) PriceLook::Show(upgradeBtn, GameDocument::GetCashierCost(pos, LevelOf(pos)));
    });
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
    const double price = GameDocument::GetCashierCost(pos, level);
    if (costText != nullptr) costText->text = ExtensionMethods::ToCurrencyString(price);
    PriceLook::Show(upgradeBtn, price);
}

void lineobj::OnUpgrade() {
    const int32_t lane = pos;
    // The purchase opens or raises the lane, saves the lanes and sends the long queues to choose again.
    ParkPurchases::Buy({Purchase::Kind::Lane, lane}, [this, lane] { DataUpdate(lane); });
}
