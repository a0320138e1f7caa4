// An hour of the real park in a hidden window against an hour in sight: hidden, the window steps the park
// through the time that passed in the pacing's longer steps, and the park must earn what it earns frame by
// frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "app/GameScenes.h"
#include "cli/BalancePlayer.h"
#include "economy/GameDocument.h"
#include "frontend/FramePacing.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "player/DataManager.h"
#include "simulation/ParkStats.h"
#include "support/ShippedParkScope.h"

namespace {

constexpr double kHour = 3600.0;
// The balance report's tolerance against the real park: whole tickets at whole frames.
constexpr double kGoldTolerance = 0.05;

struct HiddenHour : ::testing::Test {
    testsupport::ShippedParkScope shipped;

    struct Earned {
        double gold = 0.0;
        int64_t served = 0;
    };

    // A park with full buses and three open lanes, so an hour bills hundreds of visitors; the window's steps
    // of `pacing` through an hour of wall time a wake at a time, after the start-up.
    Earned PlayAnHour(const frontend::FramePacing& pacing, double wakeSeconds) const {
        shipped.StartAfresh();
        ResetToNewPark();
        User& user = Singleton<DataManager>::Instance().USER;
        user.visitorsizelevel.SetValue(6);
        for (const auto& [lane, level] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 1}})
            user.billingkeypairs.Set(lane, level);
        platform::Engine engine;
        engine.time().useFixedStep = false;  // as in the window: game time follows the wall clock
        platform::Clock::Pin(1797931800000);
        RegisterGameScenes(engine.scenes());
        engine.scenes().LoadScene("SceneStart");
        for (int frame = 0; frame < 600 && engine.scenes().ActiveSceneName() != "SceneMain"; ++frame)
            engine.Step(1.0 / 60);
        EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
        const double goldBefore = user.gold.Value();
        const int64_t servedBefore = ParkStats::Current().visitorsServed;
        const double start = engine.time().time;
        while (engine.time().time - start < kHour)
            for (const double step : pacing.Steps(wakeSeconds)) engine.Step(step);
        return {user.gold.Value() - goldBefore, ParkStats::Current().visitorsServed - servedBefore};
    }
};

TEST_F(HiddenHour, EarnsWhatAnHourInSightEarns) {
    frontend::FramePacing shown;
    const Earned inSight = PlayAnHour(shown, 1.0 / 60);
    frontend::FramePacing hidden;
    SDL_Event hide{};
    hide.type = SDL_WINDOWEVENT;
    hide.window.event = SDL_WINDOWEVENT_HIDDEN;
    hidden.Follow(hide);
    ASSERT_FALSE(hidden.draws());
    const Earned away = PlayAnHour(hidden, frontend::FramePacing::kHiddenWakeSeconds);

    ASSERT_GT(inSight.served, 300) << "the park is busy enough for the comparison to mean something";
    EXPECT_NEAR(away.gold, inSight.gold, kGoldTolerance * inSight.gold);
    EXPECT_NEAR(static_cast<double>(away.served), static_cast<double>(inSight.served),
                kGoldTolerance * static_cast<double>(inSight.served));
}

}  // namespace
