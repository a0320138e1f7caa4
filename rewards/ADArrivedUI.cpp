/*
 * Offers a bus of visitors and sends it once per opening. AfterShow draws the number and arms the
 * offer by clearing _taken; the ad button and the free button then both end in SendBus, which sets
 * _taken again and closes the screen. Refresh picks the panel by whether the customer package is
 * owned.
 */
#include "rewards/ADArrivedUI.h"

#include <algorithm>
#include <string>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/engine/Random.h"
#include "player/DataManager.h"
#include "rewards/RewardScreenParts.h"
#include "rewards/RewardShops.h"
#include "screens/mainUI.h"
#include "simulation/RespawnController.h"

namespace {

User& Player() { return Singleton<DataManager>::Instance().USER; }

// The key's presence decides; the bool stored with it is not read.
bool OwnsCustomer() { return Player().paymentstate.ContainsKey(EPaymentType::customer); }

// The highest level among the lanes, or 0 when each is closed.
int32_t TopLaneLevel() {
    int32_t top = 0;
    for (const auto& [lane, level] : Player().billingkeypairs) top = std::max(top, level);
    return top;
}

}  // namespace

void ADArrivedUI::Init() {
    UIBase::Init();
    auto& bag = gameObject().Disposables();
    if (watchAdBtn != nullptr) bag.Add(watchAdBtn->onClick().Subscribe([this](const platform::Unit&) { WatchAd(); }));
    if (getBtn != nullptr) bag.Add(getBtn->onClick().Subscribe([this](const platform::Unit&) { Take(); }));
    if (buyMarketerBtn != nullptr) {
        bag.Add(buyMarketerBtn->onClick().Subscribe([this](const platform::Unit&) { OpenPackage(); }));
    }
    // A package handed over while the screen is open swaps the panels at once; the offer stays.
    bag.Add(Player().paymentstate.ObserveAdd().Subscribe([this](const auto&) { Refresh(); }));
    Refresh();
}

void ADArrivedUI::AfterShow() {
    UIBase::AfterShow();
    // Three visitors per level of the best lane, but at least 20: level 6 gives 18 and so 20,
    // level 10 gives 30 and a draw from 30 up towards 40.
    const int32_t fewest = std::max(3 * TopLaneLevel(), 20);
    randomarrived = platform::Random::Range(fewest, fewest + 10);
    _taken = false;
    if (customerText != nullptr) {
        customerText->text = ExtensionMethods::Format(ExtensionMethods::GetTranslateText("adarrived_msg"),
                                                      {std::to_string(randomarrived)});
    }
    Refresh();
}

void ADArrivedUI::Hide() {
    UIBase::Hide();
    // Runs on any close, so leaving without the bus also takes the HUD button away.
    if (hud != nullptr && hud->arrivedBtn != nullptr) hud->arrivedBtn->gameObject().SetActive(false);
}

void ADArrivedUI::Refresh() {
    const bool owned = OwnsCustomer();
    if (adsTr != nullptr) adsTr->SetActive(!owned);
    if (noadsTr != nullptr) noadsTr->SetActive(owned);
}

// The bus of the offer the player saw comes, even when the reward arrives after the screen has closed.
void ADArrivedUI::WatchAd() {
    if (_taken) return;
    // The number is copied at the press, so a later draw in AfterShow cannot change what this ad
    // pays.
    _offer.Request([this, visitors = randomarrived] {
        Singleton<GameDocument>::Instance().LogEvent("reward_arrived");
        SendBus(visitors);
    });
}

void ADArrivedUI::Take() {
    if (_taken || !OwnsCustomer()) return;
    SendBus(randomarrived);
}

void ADArrivedUI::SendBus(int32_t visitors) {
    // From here both buttons return early until the next AfterShow.
    _taken = true;
    if (RespawnController* spawner = RespawnController::Instatnce()) spawner->MakeHuman(visitors);
    RewardScreenParts::HideIfShown(kName);
}

void ADArrivedUI::OpenPackage() const { RewardShops::OpenPackage(EPaymentType::customer); }
