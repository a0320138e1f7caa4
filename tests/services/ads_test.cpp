/*
 * These tests cover rewarded ads at two levels. LocalAdFixture runs one LocalRewardedAd by itself
 * and compares the list of events it sends; AdsControllerFixture puts AdsController over a local
 * ad service and watches its completion, the quest count and which ad it holds. Answers arrive on
 * later engine frames, so a test has to run Frames or Seconds between an action and its check. The
 * controller is a singleton that outlives each test, which is why the fixture detaches it at the
 * end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/GameWorld.h"
#include "platform/engine/MainThread.h"
#include "platform/services/RewardedAdLocal.h"
#include "services/AdsController.h"

namespace {

using platform::LocalAdOptions;
using platform::LocalRewardedAd;
using Ending = LocalAdOptions::Ending;
using Events = std::vector<std::string>;

// With the default refill of 0 an ad can load straight after another was shown; the last test is
// the one that sets a wait.
LocalAdOptions Options(Ending ending, double seconds = 2.0, double refillSeconds = 0.0) {
    LocalAdOptions options;
    options.ending = ending;
    options.seconds = seconds;
    options.refillSeconds = refillSeconds;
    return options;
}

// Every event of one local ad, by name, in the order it arrived.
platform::RewardedAdHandlers Recorder(Events& events) {
    // The handlers keep a reference to the list, so it must outlive the subscription; name is
    // copied into each handler and points at a literal.
    auto note = [&events](const char* name) { return [&events, name] { events.emplace_back(name); }; };
    // The braces fill the handlers by position, so this order has to match the order of the
    // struct's fields.
    return {note("loaded"),  note("failedToLoad"), note("failedToShow"),
            note("opening"), note("earnedReward"), note("closed")};
}

struct AdFixture : ::testing::Test {
    testsupport::GameWorld world;

    // Runs off work an earlier test left in the main-thread queue, so that it cannot arrive in the
    // middle of this one.
    void SetUp() override { platform::MainThread::Drain(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.engine.Step();
    }
    void Seconds(double seconds) { world.engine.Run(seconds); }
};

// The ad on its own, as the controller and a front-end see it.
struct LocalAdFixture : AdFixture {
    Events events;

    // Subscribes before loading so that no event is lost, then gives the load one frame to answer.
    // With FailToLoad the returned ad is not loaded in spite of the method's name.
    std::shared_ptr<LocalRewardedAd> LoadedAd(LocalAdOptions options) {
        auto ad = std::make_shared<LocalRewardedAd>(options, true);
        ad->Subscribe(Recorder(events));
        ad->Load();
        Frames(1);
        return ad;
    }
};

TEST_F(LocalAdFixture, EachEndingSendsItsEventsInOrder) {
    struct Case {
        const char* name;
        LocalAdOptions options;
        Events expected;
    };
    const std::vector<Case> cases{
        {"at once", Options(Ending::AtOnce), {"loaded", "opening", "earnedReward", "closed"}},
        {"countdown", Options(Ending::Countdown, 1.0), {"loaded", "opening", "earnedReward", "closed"}},
        {"closed early", Options(Ending::ClosedEarly), {"loaded", "opening", "closed"}},
        {"fails to load", Options(Ending::FailToLoad), {"failedToLoad", "failedToShow"}},
        {"fails to show", Options(Ending::FailToShow), {"loaded", "failedToShow"}},
    };
    for (const Case& c : cases) {
        // All cases write into the same list, so it starts empty for each.
        events.clear();
        auto ad = LoadedAd(c.options);
        ad->Show();
        // The load has already sent one event, loaded or failedToLoad; a second one at this point
        // would have come from inside Show.
        EXPECT_LE(events.size(), 1u) << c.name << ": nothing arrives inside Show";
        // Longer than the one-second countdown of the second case, so that one finishes too.
        Seconds(1.5);
        EXPECT_EQ(events, c.expected) << c.name;
    }
}

TEST_F(LocalAdFixture, TheCountdownRunsOnGameTimeAndClosingItEarlyGivesNoReward) {
    auto ad = LoadedAd(Options(Ending::Countdown, 4.0));
    ad->Show();
    Seconds(1.0);
    EXPECT_EQ(ad->state(), LocalRewardedAd::State::Showing);
    // One of the four seconds has run, leaving 3; the tolerance allows for time advancing in whole
    // frames.
    EXPECT_NEAR(ad->RemainingSeconds(), 3.0, 0.05);
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad cannot be shown again";

    ad->Close();
    EXPECT_EQ(ad->state(), LocalRewardedAd::State::Closed);
    EXPECT_EQ(ad->RemainingSeconds(), 0.0);
    // Passes the end the countdown would have had, so a countdown still running after Close would
    // show up as an earnedReward.
    Seconds(5.0);
    EXPECT_EQ(events, (Events{"loaded", "opening", "closed"}));
}

// Load and Show come in the same frame. The load still answers, but the show is refused and is not
// kept until the ad is ready.
TEST_F(LocalAdFixture, AShowBeforeTheLoadHasAnsweredFailsAndAnUnsubscribedAdIsSilent) {
    auto ad = std::make_shared<LocalRewardedAd>(Options(Ending::AtOnce), true);
    ad->Subscribe(Recorder(events));
    ad->Load();
    ad->Show();
    Frames(1);
    EXPECT_EQ(events, (Events{"loaded", "failedToShow"}));

    ad->Unsubscribe();
    ad->Show();
    Frames(2);
    EXPECT_EQ(events.size(), 2u);
}

// The ending AtOnce would load well in a started service, so the failure comes from the missing
// start alone.
TEST_F(LocalAdFixture, AnAdOfAServiceThatWasNotStartedCannotLoad) {
    platform::LocalRewardedAdService service;
    service.options = Options(Ending::AtOnce);
    auto ad = service.CreateRewardedAd("unit");
    ad->Subscribe(Recorder(events));
    ad->Load();
    Frames(1);
    EXPECT_EQ(events, (Events{"failedToLoad"}));
}

// The controller over a local service with the chosen ending; the ViewAds quest is quest 1 of the world.
struct AdsControllerFixture : AdFixture {
    AdsController& ads = Singleton<AdsController>::Instance();
    int completions = 0;
    // -1 tells a completion that never ran from one that ran while the quest count was still 0.
    int questWhenCompleted = -1;

    // The service is installed before Init, because Init already asks for the first ad. The
    // assertion leaves this helper and not the calling test when it fails.
    void Start(LocalAdOptions options) {
        auto service = std::make_unique<platform::LocalRewardedAdService>();
        service->options = options;
        platform::RewardedAdService::Install(std::move(service));
        bool initialised = false;
        ads.Init([&] { initialised = true; });
        ASSERT_TRUE(initialised) << "Init completes before it returns";
    }
    void TearDown() override {
        Frames(3);
        if (ads.rewardedAd) ads.rewardedAd->Unsubscribe();  // a load still on its way answers no one
        // The completion may refer to the fixture or to locals of the test, and the controller
        // lives on after both, so it must not keep it.
        ads.Complete = nullptr;
        platform::RewardedAdService::Install(nullptr);
    }

    int ViewAdsCount() { return Singleton<TableManager>::Instance().QuestTable->at(1)->count; }
    // The cast holds because Start installs a local service, whose ads are local ones.
    LocalRewardedAd& Current() { return static_cast<LocalRewardedAd&>(*ads.rewardedAd); }
    // Notes the quest count at the moment the completion runs, so a test can tell which of the two
    // came first.
    std::function<void()> Counting() {
        return [this] {
            ++completions;
            questWhenCompleted = ViewAdsCount();
        };
    }
};

TEST_F(AdsControllerFixture, AnEarnedRewardCountsTheQuestThenCompletesOnceAndLoadsTheNextAd) {
    Start(Options(Ending::Countdown, 3.0));
    Frames(1);
    ads.ShowRewarded(Counting());
    // Two of the three seconds have passed here and four after the next wait, so the completion
    // falls between the two checks.
    Seconds(2.0);
    EXPECT_EQ(completions, 0) << "still counting down";
    Seconds(2.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(questWhenCompleted, 1) << "the view is counted before the completion runs";
    Seconds(5.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ViewAdsCount(), 1);
    EXPECT_TRUE(ads.rewardedAd->IsLoaded()) << "one ad is ready for the next view";
    EXPECT_FALSE(ads.Complete);
}

// A close loads the next ad; a failed show keeps the loaded one for the next try.
TEST_F(AdsControllerFixture, AnAdClosedEarlyOrFailingToShowGivesNothing) {
    struct Case {
        Ending ending;
        bool sameAdAfter;
    };
    // Both rounds share one fixture and its counters, so the zeros of the second round also cover
    // the first.
    for (const Case& c : {Case{Ending::ClosedEarly, false}, Case{Ending::FailToShow, true}}) {
        Start(Options(c.ending));
        Frames(1);
        const auto shown = ads.rewardedAd;
        ads.ShowRewarded(Counting());
        Seconds(1.0);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(ViewAdsCount(), 0);
        EXPECT_EQ(ads.rewardedAd == shown, c.sameAdAfter);
        EXPECT_TRUE(ads.rewardedAd->IsLoaded());
    }
}

TEST_F(AdsControllerFixture, ThePlayerClosingTheCountdownGivesNothingAndLoadsAnotherAd) {
    Start(Options(Ending::Countdown, 5.0));
    Frames(1);
    ads.ShowRewarded(Counting());
    Seconds(1.0);
    auto shown = ads.rewardedAd;
    Current().Close();
    // One second plus six goes past the five of the countdown, so a late reward would have been
    // seen.
    Seconds(6.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(ViewAdsCount(), 0);
    EXPECT_NE(ads.rewardedAd, shown);
    EXPECT_TRUE(ads.rewardedAd->IsLoaded());
}

TEST_F(AdsControllerFixture, NothingLoadedMeansNothingHappensEvenWhenAnAdLoadsLater) {
    Start(Options(Ending::AtOnce));
    ads.ShowRewarded(Counting());  // the first load has not answered yet
    // Time enough for the load to answer and for a remembered request to show the ad; the state
    // stays Loaded because the request was dropped.
    Frames(3);
    EXPECT_TRUE(ads.rewardedAd->IsLoaded());
    EXPECT_EQ(Current().state(), LocalRewardedAd::State::Loaded) << "never shown";
    EXPECT_EQ(completions, 0);
}

// Every load fails with this ending, so the controller keeps replacing its ad, and a show in
// between finds nothing to play.
TEST_F(AdsControllerFixture, AFailedLoadIsRetriedAtOnceAndNoCompletionRuns) {
    Start(Options(Ending::FailToLoad));
    auto first = ads.rewardedAd;
    Frames(1);
    EXPECT_NE(ads.rewardedAd, first) << "a new ad is loading";
    EXPECT_EQ(Current().state(), LocalRewardedAd::State::Loading);
    ads.ShowRewarded(Counting());
    Frames(5);
    EXPECT_EQ(completions, 0);
}

// The controller holds one completion at a time. The second call cannot show anything, yet it
// takes over the slot, so the reward of the ad already running goes to the second caller and the
// quest counts one view.
TEST_F(AdsControllerFixture, ALaterShowReplacesACompletionStillWaiting) {
    Start(Options(Ending::Countdown, 2.0));
    Frames(1);
    int firstRuns = 0;
    ads.ShowRewarded([&] { ++firstRuns; });
    Frames(1);
    ads.ShowRewarded(Counting());  // the ad is on screen, so this one shows nothing
    Seconds(3.0);
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ViewAdsCount(), 1);
}

TEST_F(AdsControllerFixture, ACompletionThatAsksForAnotherAdKeepsTheNewCompletion) {
    Start(Options(Ending::AtOnce));
    Frames(1);
    bool asked = false;
    ads.ShowRewarded([&] {
        asked = true;
        // Runs inside the first completion. Were the slot emptied after that returns, this new
        // request would be lost.
        ads.ShowRewarded(Counting());
    });
    Frames(1);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(ads.Complete) << "not wiped when the first completion returns";
    EXPECT_EQ(completions, 0);
}

}  // namespace

namespace {

// Right after an ad was shown the next one is not ready: its loads are no-fills, a second apart, until the
// refill time has passed; a view then works as before.
TEST_F(AdsControllerFixture, TheNextAdIsNotReadyForTheRefillTimeAfterOneWasShown) {
    Start(Options(Ending::AtOnce, 2.0, 4.0));
    Frames(1);
    ads.ShowRewarded(Counting());
    Frames(2);
    ASSERT_EQ(completions, 1);
    Seconds(2.0);
    EXPECT_FALSE(ads.rewardedAd->IsLoaded());
    EXPECT_EQ(Current().state(), LocalRewardedAd::State::Loading) << "a no-fill answers after a while, not at once";
    ads.ShowRewarded(Counting());
    Frames(2);
    EXPECT_EQ(completions, 1) << "no ad to show: the completion never runs";
    // Together with the two seconds above this makes about five, past the refill time of four with
    // room for the second between two tries.
    Seconds(3.0);
    ASSERT_TRUE(ads.rewardedAd->IsLoaded());
    ads.ShowRewarded(Counting());
    Frames(2);
    EXPECT_EQ(completions, 2);
}

}  // namespace
