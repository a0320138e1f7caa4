/*
 * Gives a timed billing pass for a watched ad: the reward writes the pass's end time into the
 * player's record, saves that group and closes the screen. From Init on, HoldPass checks the
 * stored time again every second.
 */
#include "rewards/ADBillingUI.h"

#include "economy/GameDocument.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "rewards/RewardClock.h"
#include "rewards/RewardScreenParts.h"
#include "screens/mainUI.h"

namespace {

User& Player() { return Singleton<DataManager>::Instance().USER; }

void HoldPass() {
    RewardClock::HoldWithin(Player().adbillingtime, ADBillingUI::kPassMilliseconds, ESaveType::AdBilling);
}

}  // namespace

void ADBillingUI::Init() {
    UIBase::Init();
    if (watchAdBtn != nullptr) {
        gameObject().Disposables().Add(watchAdBtn->onClick().Subscribe([this](const platform::Unit&) {
            _offer.Request([] {
                Singleton<GameDocument>::Instance().LogEvent("reward_billing");
                // Counted from now and not added to the old end: with 10 seconds left, another ad
                // gives 30, not 40.
                Player().adbillingtime.SetValue(RewardClock::Now() + kPassMilliseconds);
                Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::AdBilling);
                RewardScreenParts::HideIfShown(kName);
            });
        }));
    }
    // The coroutine waits a second before its first check, so this one covers the start.
    HoldPass();
    StartCoroutine(CoHoldPass());
}

void ADBillingUI::Hide() {
    UIBase::Hide();
    if (hud != nullptr && hud->billingBtn != nullptr) hud->billingBtn->gameObject().SetActive(false);
}

platform::Routine ADBillingUI::CoHoldPass() {
    while (true) {
        co_await platform::WaitForSeconds(1.0);
        HoldPass();
    }
}
