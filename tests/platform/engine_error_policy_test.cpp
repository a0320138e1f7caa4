#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameTimers.h"
#include "platform/engine/MainThread.h"
#include "support/LoggedLines.h"

// A named namespace, so the log spells the classes' names as it would a game class's.
namespace policytest {

using platform::Engine;
using testsupport::LoggedErrors;

enum class Hook { Start, Update, LateUpdate, Focus, Quit, Disable, Destroy, Routine };

// A behaviour whose content is broken in one hook: that hook throws what a bad table row would.
struct Faulty : platform::Behaviour {
    Hook broken = Hook::Update;
    int updates = 0;

    void Fail(Hook hook) const {
        if (hook == broken) throw std::out_of_range("no item record 7");
    }
    void Start() override {
        Fail(Hook::Start);
        if (broken == Hook::Routine) StartCoroutine(CoBroken());
    }
    void Update() override {
        ++updates;
        Fail(Hook::Update);
    }
    void LateUpdate() override { Fail(Hook::LateUpdate); }
    void OnApplicationFocus(bool) override { Fail(Hook::Focus); }
    void OnApplicationQuit() override { Fail(Hook::Quit); }
    void OnDisable() override { Fail(Hook::Disable); }
    void OnDestroy() override { Fail(Hook::Destroy); }
    platform::Routine CoBroken() {
        co_await platform::NextFrame{};
        Fail(Hook::Routine);
    }
};

// What the behaviour after the faulty one heard; it must go on hearing every hook. Kept outside the
// behaviour, which goes with its object.
struct Heard {
    int updates = 0;
    int lateUpdates = 0;
    int focus = 0;
    int quits = 0;
    int destroyed = 0;
};

struct Steady : platform::Behaviour {
    Heard* heard = nullptr;
    void Update() override { ++heard->updates; }
    void LateUpdate() override { ++heard->lateUpdates; }
    void OnApplicationFocus(bool) override { ++heard->focus; }
    void OnApplicationQuit() override { ++heard->quits; }
    void OnDestroy() override { ++heard->destroyed; }
};

}  // namespace policytest

using namespace policytest;

// Whatever hook throws, the error is logged with the hook, the class and the object, only that piece of work
// ends, the other behaviours hear the same hook, and the frames go on.
TEST(EngineErrorPolicy, AnErrorFromAnyHookEndsOnlyThatHook) {
    struct Case {
        Hook hook;
        const char* logged;
        size_t errors;  // a frame hook fails once in each of the two frames the object lives through
    };
    const Case cases[] = {
        {Hook::Start, "Start of policytest::Faulty on 'broken'", 1},
        {Hook::Update, "Update of policytest::Faulty on 'broken'", 2},
        {Hook::LateUpdate, "LateUpdate of policytest::Faulty on 'broken'", 2},
        {Hook::Focus, "OnApplicationFocus of policytest::Faulty on 'broken'", 1},
        {Hook::Quit, "OnApplicationQuit of policytest::Faulty on 'broken'", 1},
        {Hook::Disable, "OnDisable of policytest::Faulty on 'broken'", 1},
        {Hook::Destroy, "OnDestroy of policytest::Faulty on 'broken'", 1},
        {Hook::Routine, "A routine of policytest::Faulty on 'broken'", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        LoggedErrors errors;
        Engine engine;
        auto& brokenObject = engine.CreateGameObject("broken");
        brokenObject.AddComponent<Faulty>().broken = c.hook;
        auto& steadyObject = engine.CreateGameObject("steady");
        Heard steady;
        steadyObject.AddComponent<Steady>().heard = &steady;

        engine.Step();
        engine.SendApplicationFocus(false);
        engine.SendApplicationQuit();
        engine.Step();  // a routine's error comes on its second frame
        engine.Destroy(brokenObject);
        engine.Destroy(steadyObject);
        engine.Step();

        ASSERT_EQ(errors.Lines().size(), c.errors);
        EXPECT_EQ(errors.Lines().front(), std::string(c.logged) + " ended with an error: no item record 7");
        EXPECT_EQ(steady.updates, 2);
        EXPECT_EQ(steady.lateUpdates, 2);
        EXPECT_EQ(steady.focus, 1);
        EXPECT_EQ(steady.quits, 1);
        EXPECT_EQ(steady.destroyed, 1);
        EXPECT_EQ(engine.time().frameCount, 3);
        EXPECT_TRUE(engine.FindObjectsOfType<Faulty>().empty());  // removed although its OnDestroy threw
    }
}

// An Update that throws every frame is not switched off: the next frame calls it again, as it would a hook
// whose broken content has since been mended.
TEST(EngineErrorPolicy, AThrowingUpdateRunsAgainNextFrame) {
    LoggedErrors errors;
    Engine engine;
    auto& faulty = engine.CreateGameObject("broken").AddComponent<Faulty>();
    for (int frame = 0; frame < 3; ++frame) engine.Step();
    EXPECT_EQ(faulty.updates, 3);
    EXPECT_EQ(errors.Lines().size(), 3u);
}

// Interval ticks and work posted from service threads are pieces of work of their own: one that throws is
// logged and the next still runs.
TEST(EngineErrorPolicy, ATimerTickOrPostedWorkThatThrowsLeavesTheOthers) {
    LoggedErrors errors;
    Engine engine;
    int ticks = 0;
    int posted = 0;
    engine.timers()->Add(0.0, 1.0, [] { throw std::runtime_error("bad prize row"); });
    engine.timers()->Add(0.0, 1.0, [&] { ++ticks; });
    platform::MainThread::Post([] { throw std::runtime_error("bad answer"); });
    platform::MainThread::Post([&] { ++posted; });
    engine.Step();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(errors.Lines(), (std::vector<std::string>{
                                "Work posted from a service thread ended with an error: bad answer",
                                "An interval timer's tick ended with an error: bad prize row",
                            }));
}
