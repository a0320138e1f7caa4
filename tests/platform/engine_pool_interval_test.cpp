#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Interval.h"
#include "platform/engine/ObjectPool.h"
#include "platform/reactive/ReactiveProperty.h"

namespace {

struct Visitor : platform::Behaviour {
    int rents = 0;
};

// Records the hooks as the visitor pool of the park would use them.
class VisitorPool : public platform::ObjectPool<Visitor> {
public:
    explicit VisitorPool(platform::Engine& world) : engine(world) {}
    platform::Engine& engine;
    int created = 0;
    std::vector<std::string> hooks;

protected:
    // The new object lives in the engine, and the pool gets only a pointer to its behaviour. A
    // scene change can therefore destroy an idle instance while the pool still lists it.
    Visitor* CreateInstance() override {
        ++created;
        return &engine.CreateGameObject("human").AddComponent<Visitor>();
    }
    void OnBeforeRent(Visitor& v) override {
        // The base hook goes first, so the recorded state is the one after the base has had its
        // turn.
        ObjectPool::OnBeforeRent(v);
        ++v.rents;
        hooks.push_back(v.gameObject().activeSelf() ? "rent:active" : "rent:inactive");
    }
    void OnBeforeReturn(Visitor& v) override {
        ObjectPool::OnBeforeReturn(v);
        hooks.push_back(v.gameObject().activeSelf() ? "return:active" : "return:inactive");
    }
};

struct Host : platform::Behaviour {};

TEST(ObjectPool, RentsIdleInstancesFirstAndMakesNewOnesWhenNoneIsIdle) {
    platform::Engine engine;
    VisitorPool pool(engine);
    Visitor& a = pool.Rent();
    Visitor& b = pool.Rent();
    EXPECT_EQ(pool.created, 2);
    pool.Return(a);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_FALSE(a.gameObject().activeSelf());
    Visitor& again = pool.Rent();
    EXPECT_EQ(&again, &a);
    EXPECT_EQ(a.rents, 2);
    EXPECT_EQ(pool.created, 2);
    EXPECT_EQ(pool.hooks, (std::vector<std::string>{"rent:active", "rent:active", "return:inactive", "rent:active"}));
    (void)b;
}

TEST(ObjectPool, ASecondReturnOfTheSameInstanceIsIgnored) {
    platform::Engine engine;
    VisitorPool pool(engine);
    Visitor& a = pool.Rent();
    pool.Return(a);
    pool.Return(a);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(&pool.Rent(), &a);
    // The pool is empty again by now, so this rent must create. Had the second return been listed,
    // it would hand out the same instance again.
    EXPECT_NE(&pool.Rent(), &a) << "the same visitor must not walk the park twice";
}

TEST(ObjectPool, PreloadFillsInBatchesPerFrameAndSkipsDestroyedInstances) {
    platform::Engine engine;
    VisitorPool pool(engine);
    auto& host = engine.CreateGameObject("MainController").AddComponent<Host>();
    host.StartCoroutine(pool.PreloadAsync(5, 2));
    // Five in batches of two come as 2, 2 and 1, and the first batch is made inside
    // StartCoroutine, before any step.
    EXPECT_EQ(pool.Count(), 2);
    engine.Step();
    EXPECT_EQ(pool.Count(), 4);
    engine.Step();
    EXPECT_EQ(pool.Count(), 5);
    engine.Step();
    EXPECT_EQ(pool.created, 5);
    EXPECT_EQ(engine.routines().Count(), 0u);

    // A scene change destroys the idle visitors with everything else.
    engine.scenes().RegisterScene("Other", [](platform::Scene&) {});
    engine.scenes().LoadScene("Other");
    // All five idle entries now point to destroyed objects, so Rent passes over them and creates a
    // sixth.
    Visitor& fresh = pool.Rent();
    EXPECT_FALSE(fresh.gameObject().IsDestroyed());
    EXPECT_EQ(pool.created, 6);
}

TEST(Interval, CountsGameSecondsAndStopsWhenDisposed) {
    platform::Engine engine;
    std::vector<int64_t> ticks;
    auto subscription = platform::Interval(1.0).Subscribe([&](int64_t n) { ticks.push_back(n); });
    engine.Run(3.5);
    // Ticks fall at 1, 2 and 3 seconds and are numbered from zero; the last half second completes
    // none.
    EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1, 2}));
    subscription.Dispose();
    engine.Run(2.0);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(Interval, ALongFrameTicksOncePerPassedSecond) {
    platform::Engine engine;
    engine.time().fixedStep = 2.5;
    int ticks = 0;
    auto subscription = platform::Interval(1.0).Subscribe([&](int64_t) { ++ticks; });
    engine.Step();
    // One frame of 2.5 seconds passes the marks at 1 and 2, so both ticks come within the same
    // step.
    EXPECT_EQ(ticks, 2);
}

TEST(Owner, SubscriptionsEndWhenTheirObjectIsDestroyed) {
    platform::Engine engine;
    platform::ReactiveProperty<int> gold(500);
    int heard = 0;
    auto& screen = engine.CreateGameObject("mainUI");
    // SkipFirst drops the current value 500, so only later changes are counted.
    screen.Disposables().Add(gold.SkipFirst().Subscribe([&](int) { ++heard; }));
    screen.Disposables().Add(platform::Interval(1.0).Subscribe([&](int64_t) { ++heard; }));
    gold.SetValue(600);
    EXPECT_EQ(heard, 1);
    engine.Destroy(screen);
    engine.Step();
    gold.SetValue(700);
    engine.Run(3.0);
    EXPECT_EQ(heard, 1);
    // An empty timer list shows the interval was removed, not merely silenced.
    EXPECT_EQ(engine.timers()->Count(), 0u);
}

}  // namespace
