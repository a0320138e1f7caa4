/*
 * Checks when the scheduler starts, resumes and drops coroutines. StartCoroutine runs a routine up
 * to its first wait, and after that only engine steps carry it on until it ends, is stopped, or
 * loses its active owner. The fixture supplies an engine, one host behaviour to own the routines,
 * and a log. Tests compare logs or counters between steps, and use the scheduler's count to see
 * that ended routines are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

using platform::Engine;
using platform::Routine;

struct Host : platform::Behaviour {};

struct RoutineFixture : ::testing::Test {
    Engine engine;
    // Members are initialised in the order they are declared, so the engine must stay above the
    // host that is created in it.
    Host& host = engine.CreateGameObject("host").AddComponent<Host>();
    std::vector<std::string> log;

    // Steps until game time reaches `seconds` and returns the log line's frame count in a readable form.
    void RunFor(double seconds) { engine.Run(seconds); }
};

TEST_F(RoutineFixture, RunsAtOnceUpToItsFirstWait) {
    // Captures live in the lambda object, not in the coroutine's own frame. The lambda is
    // therefore a named local that outlasts the last resume; a temporary would leave the routine
    // reading a dead object.
    auto routine = [this]() -> Routine {
        log.push_back("before");
        co_await platform::NextFrame{};
        log.push_back("after");
    };
    host.StartCoroutine(routine());
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineFixture, WaitForSecondsResumesOnTheFrameThatReachesTheTime) {
    std::vector<double> times;
    auto routine = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            // Each wait counts from the frame in which the previous one ended, so the times add up
            // to 45, 90 and 135 without an extra frame between turns.
            co_await platform::WaitForSeconds(45.0);
            times.push_back(engine.time().time);
        }
    };
    host.StartCoroutine(routine());
    RunFor(200.0);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 45.0, 1e-6);
    EXPECT_NEAR(times[1], 90.0, 1e-6);
    EXPECT_NEAR(times[2], 135.0, 1e-6);
}

TEST_F(RoutineFixture, WaitUntilChecksEachFrameAfterUpdates) {
    bool open = false;
    int resumedAtFrame = -1;
    auto routine = [&]() -> Routine {
        co_await platform::WaitUntil([&] { return open; });
        resumedAtFrame = static_cast<int>(engine.time().frameCount);
    };
    host.StartCoroutine(routine());
    engine.Step();
    engine.Step();
    EXPECT_EQ(resumedAtFrame, -1);
    // Set between the second and third steps, so the third is the first to see it, and frameCount
    // already reads 3 during that step.
    open = true;
    engine.Step();
    EXPECT_EQ(resumedAtFrame, 3);
}

TEST_F(RoutineFixture, AwaitingARoutineResumesTheOuterWhenTheInnerEnds) {
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_await platform::WaitForSeconds(1.0);
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        log.push_back("outer start");
        // The inner routine starts inside this co_await, in the same call, and when it ends the
        // outer goes on in the same frame.
        co_await inner();
        log.push_back("outer end");
    };
    host.StartCoroutine(outer());
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    RunFor(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineFixture, StopOneStopAllAndTheOwnersEndStopRoutines) {
    int ticksA = 0;
    int ticksB = 0;
    // The counter is a parameter, so one lambda serves two routines. It is a reference, so the
    // counters must outlive them.
    auto ticker = [](int& ticks) -> Routine {
        while (true) {
            ++ticks;
            co_await platform::NextFrame{};
        }
    };
    auto a = host.StartCoroutine(ticker(ticksA));
    host.StartCoroutine(ticker(ticksB));
    engine.Step();
    host.StopCoroutine(a);
    EXPECT_FALSE(engine.routines().IsRunning(a));
    engine.Step();
    // Each routine ticks once on starting and once in the first step, making 2; only the second
    // one is left for the next step, which makes 3.
    EXPECT_EQ(ticksA, 2);
    EXPECT_EQ(ticksB, 3);
    host.StopAllCoroutines();
    engine.Step();
    EXPECT_EQ(ticksB, 3);

    // Starting again ticks at once, from 3 to 4. The destroyed host's routine is not resumed even
    // in the frame that ends it, so 4 stays.
    host.StartCoroutine(ticker(ticksB));
    engine.Destroy(host.gameObject());
    engine.Step();
    engine.Step();
    EXPECT_EQ(ticksB, 4) << "a routine ends with its behaviour";
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineFixture, DeactivatingTheObjectStopsItsRoutines) {
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        while (true) {
            co_await platform::NextFrame{};
            ++ticks;
        }
    };
    host.StartCoroutine(ticker());
    engine.Step();
    host.gameObject().SetActive(false);
    // Reactivating does not bring the routine back: the count stays at the single tick from
    // before.
    host.gameObject().SetActive(true);
    engine.Step();
    EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineFixture, ARoutineMayStopItselfAndAnErrorEndsOnlyThatRoutine) {
    platform::RoutineHandle self;
    int after = 0;
    auto selfStopping = [&]() -> Routine {
        // This wait lets StartCoroutine return and fill in the handle before the routine uses it.
        co_await platform::NextFrame{};
        // Stopping itself does not cut the routine off here; it runs on to the next co_await and
        // is never resumed from there.
        host.StopCoroutine(self);
        co_await platform::NextFrame{};
        ++after;
    };
    self = host.StartCoroutine(selfStopping());
    auto failing = [&]() -> Routine {
        co_await platform::NextFrame{};
        // The error does not come out of Step, which would fail the test, and the routine is
        // dropped like a finished one.
        throw std::runtime_error("boom");
    };
    host.StartCoroutine(failing());
    engine.Step();
    engine.Step();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

// The scheduler reads each routine's wait from what it noted when the routine last suspended, and finds a
// routine by its handle after finished ones have been swept out of its list.
TEST_F(RoutineFixture, WaitsAndHandlesHoldAfterFinishedRoutinesAreSweptAway) {
    auto brief = []() -> Routine { co_await platform::NextFrame{}; };
    // Each turn waits for the end of a frame, then three frames of game time (0.05 s at the fixed step).
    auto alternating = [](int& ticks) -> Routine {
        while (true) {
            co_await platform::WaitForEndOfFrame{};
            ++ticks;
            co_await platform::WaitForSeconds(0.05);
        }
    };
    // Full size from the start, because the routines keep references to the elements and growing
    // the vector would invalidate them.
    std::vector<int> ticks(10, 0);
    std::vector<platform::RoutineHandle> handles;
    for (int i = 0; i < 40; ++i) host.StartCoroutine(brief());
    for (int& count : ticks) handles.push_back(host.StartCoroutine(alternating(count)));
    engine.Step();  // the forty end together, which sweeps them out
    EXPECT_EQ(engine.routines().Count(), 10u);
    EXPECT_EQ(ticks, std::vector<int>(10, 1));
    host.StopCoroutine(handles[3]);
    EXPECT_FALSE(engine.routines().IsRunning(handles[3]));
    EXPECT_TRUE(engine.routines().IsRunning(handles[4]));
    engine.Run(0.5);  // thirty frames: one turn every three
    EXPECT_EQ(ticks[3], 1);
    // Ten turns in thirty frames on top of the one from the first step make 11. The end-of-frame
    // wait adds no frame, since it ends in the frame where the timed wait did.
    EXPECT_EQ(ticks[4], 11);
    EXPECT_EQ(ticks[9], 11);
    EXPECT_EQ(engine.routines().Count(), 9u);
}

}  // namespace
