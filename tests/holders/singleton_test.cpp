#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "holders/SceneSingleton.h"
#include "holders/Singleton.h"

namespace {

class SlowService {
    friend class Singleton<SlowService>;

public:
    SlowService(const SlowService&) = delete;
    static inline std::atomic<int> constructed{0};

protected:
    SlowService() {
        ++constructed;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST(Singleton, ConcurrentFirstCallersShareOneInstanceBuiltOnce) {
    std::vector<SlowService*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = &Singleton<SlowService>::Instance(); });
    for (auto& thread : threads) thread.join();
    for (SlowService* instance : seen) EXPECT_EQ(instance, seen.front());
    EXPECT_EQ(SlowService::constructed.load(), 1);
}

// One behaviour type per case, because a holder's state lasts for the whole process.
struct RespawnController : SceneSingleton<RespawnController> {};
struct Carried : SceneSingleton<Carried> {};
struct NamedCarrier : SceneSingleton<NamedCarrier> {};
struct Closing : SceneSingleton<Closing> {};
struct Reborn : SceneSingleton<Reborn> {};

TEST(SceneSingleton, CreatesACarrierNamedAfterTheClassAndReturnsItAfterwards) {
    platform::Engine engine;
    Carried* first = Carried::Instatnce();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "(anonymous namespace)::Carried");
    EXPECT_EQ(Carried::Instatnce(), first);
    EXPECT_EQ(engine.FindObjectsOfType<Carried>().size(), 1u);
}

TEST(SceneSingleton, AnObjectNamedAfterTheClassReceivesTheBehaviour) {
    platform::Engine engine;
    platform::GameObject& named = engine.CreateGameObject(platform::TypeName<NamedCarrier>());
    NamedCarrier* held = NamedCarrier::Instatnce();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(&held->gameObject(), &named);
}

TEST(SceneSingleton, TwoInTheSceneLogOneErrorAndTheFirstIsKept) {
    platform::Engine engine;
    auto& first = engine.CreateGameObject("a").AddComponent<RespawnController>();
    engine.CreateGameObject("b").AddComponent<RespawnController>();
    std::vector<std::string> errors;
    auto previous = platform::Log::SetSink([&](platform::Log::Level level, const std::string& line) {
        if (level == platform::Log::Level::Error) errors.push_back(line);
    });
    EXPECT_EQ(RespawnController::Instatnce(), &first);
    EXPECT_EQ(RespawnController::Instatnce(), &first);
    platform::Log::SetSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "There is more than one " + platform::TypeName<RespawnController>() + " in the scene.");
}

TEST(SceneSingleton, ADestroyedHolderIsReplacedOnTheNextAccess) {
    platform::Engine engine;
    Reborn* first = Reborn::Instatnce();
    engine.Destroy(first->gameObject());
    engine.Step();
    Reborn* second = Reborn::Instatnce();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->gameObject().IsDestroyed());
}

TEST(SceneSingleton, AnswersNothingOnceTheApplicationQuits) {
    platform::Engine engine;
    Closing* live = Closing::Instatnce();
    ASSERT_NE(live, nullptr);
    engine.SendApplicationQuit();
    EXPECT_EQ(Closing::Instatnce(), nullptr);
    EXPECT_FALSE(live->gameObject().IsDestroyed());
}

}  // namespace
