#include <gtest/gtest.h>

#include <memory>

#include "app/RewardedAdCard.h"
#include "economy/GameWorld.h"
#include "localization/LocalizationScope.h"
#include "platform/engine/MainThread.h"
#include "platform/services/RewardedAdLocal.h"
#include "platform/ui/ScreenRegistry.h"
#include "services/AdsController.h"

namespace {

using platform::LocalAdOptions;
using platform::LocalRewardedAd;

// The card over a local ad service whose ads count down two seconds and refill at once.
struct AdCardFixture : ::testing::Test {
    LocalizationScope noTexts;  // whatever texts an earlier test loaded, the card's terms stand for themselves
    testsupport::GameWorld world;
    AdsController& ads = Singleton<AdsController>::Instance();
    RewardedAdCard* card = nullptr;
    int rewards = 0;

    void SetUp() override {
        platform::MainThread::Drain();
        platform::ScreenRegistry::Current().ClearNavigationHistory();
        card = &RewardedAdCard::Create(world.engine, nullptr);
        card->Init();
    }
    // The ad controller is a singleton and outlives the card and the counter, so its subscription
    // and callback are dropped here before the service is taken away.
    void TearDown() override {
        world.engine.Step();
        if (ads.rewardedAd) ads.rewardedAd->Unsubscribe();
        ads.Complete = nullptr;
        platform::RewardedAdService::Install(nullptr);
        platform::ScreenRegistry::Current().ClearNavigationHistory();
    }

    // The options are set before Install, which takes over ownership of the service. Init then
    // requests an ad, and one frame lets the answer arrive.
    void Start(LocalAdOptions::Ending ending) {
        auto service = std::make_unique<platform::LocalRewardedAdService>();
        service->options.ending = ending;
        service->options.seconds = 2.0;
        service->options.refillSeconds = 0.0;
        platform::RewardedAdService::Install(std::move(service));
        ads.Init([] {});
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.engine.Step();
    }
    void Watch() {
        ads.ShowRewarded([this] { ++rewards; });
        Frames(3);
    }
    bool Up() const { return card->_uiElement->isVisible(); }
    // The cast holds only while the service installed by Start is in place, and an ad must exist.
    LocalRewardedAd& Ad() { return static_cast<LocalRewardedAd&>(*ads.rewardedAd); }
};

TEST_F(AdCardFixture, TheCardComesUpWithTheAdCountsDownAndClosesItselfWithTheReward) {
    Start(LocalAdOptions::Ending::Countdown);
    ASSERT_FALSE(Up());
    Watch();
    ASSERT_TRUE(Up());
    EXPECT_EQ(card->titleTxt->text, "ad_tip_lanes");
    EXPECT_EQ(card->offerImg->sprite.name, "gold_icon");
    EXPECT_EQ(card->countdownTxt->text, "ad_countdown") << "no texts loaded: the term stands for its text";
    // Half a second more than the two second countdown.
    world.engine.Run(2.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Up());
    platform::ScreenRegistry::Current().BackButtonEvent();
    EXPECT_FALSE(Up()) << "the card left nothing for the back key";

    // Start is not called again: with a refill time of 0 the next ad is already loaded.
    Watch();
    EXPECT_TRUE(Up());
    EXPECT_EQ(card->titleTxt->text, "ad_tip_roulette") << "each ad shows the next offer";
}

TEST_F(AdCardFixture, ClosingTheCardBeforeTheEndGivesNoReward) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        Start(LocalAdOptions::Ending::Countdown);
        Watch();
        ASSERT_TRUE(Up());
        // Keeps hold of the ad on screen, because after the close the controller's own pointer
        // belongs to the next one.
        const auto shown = ads.rewardedAd;
        if (byBackKey) {
            platform::ScreenRegistry::Current().BackButtonEvent();
        } else {
            card->closeBtn->Click();
        }
        EXPECT_FALSE(Up());
        EXPECT_EQ(static_cast<LocalRewardedAd&>(*shown).state(), LocalRewardedAd::State::Closed);
        // Runs past the full two seconds, so a countdown that went on after the close would show
        // up as a reward.
        world.engine.Run(3.0);
        EXPECT_EQ(rewards, 0);
        EXPECT_FALSE(Up());
        EXPECT_TRUE(Ad().IsLoaded()) << "the next ad loaded after the close";
    }
}

TEST_F(AdCardFixture, AnAdThatIsNotReadyShowsNoCard) {
    Start(LocalAdOptions::Ending::FailToLoad);
    Watch();
    EXPECT_FALSE(Up());
    EXPECT_EQ(rewards, 0);
}

}  // namespace
