#include "services/AdsController.h"

#include "economy/GameDocument.h"
#include "platform/services/RewardedAdService.h"

AdsController::~AdsController() {
    if (rewardedAd) rewardedAd->Unsubscribe();
}

void AdsController::Init(std::function<void()> complete) {
    platform::RewardedAdService::Current().Initialize(GameDocument::GetAppID);
    CreateAndLoadRewardedAd();
    complete();
}

// The ad it replaces is simply dropped: an event it still has on its way (the close after a reward) is
// heard and starts yet another load, which the game does not mind.
void AdsController::CreateAndLoadRewardedAd() {
    rewardedAd = platform::RewardedAdService::Current().CreateRewardedAd(GameDocument::GetRewardAdUnitID);
    platform::RewardedAdHandlers handlers;
    // Loaded, opening and failed to show need nothing: a failed show waits for the next close or load.
    handlers.failedToLoad = [this] { CreateAndLoadRewardedAd(); };
    handlers.earnedReward = [this] { HandleUserEarnedReward(); };
    handlers.closed = [this] { CreateAndLoadRewardedAd(); };
    rewardedAd->Subscribe(std::move(handlers));
    rewardedAd->Load();
}

void AdsController::ShowRewarded(std::function<void()> complete) {
    Complete = std::move(complete);
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

// The completion is taken out before it runs, so one that shows another ad keeps that ad's completion.
void AdsController::HandleUserEarnedReward() {
    Singleton<GameDocument>::Instance().SetQuest(EQuestType::Daily, 1, EQuestDailyType::ViewAds);
    if (auto complete = std::exchange(Complete, nullptr)) complete();
    CreateAndLoadRewardedAd();
}
