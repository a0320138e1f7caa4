/*
 * Checks how scenes are loaded, activated and replaced, and which objects survive the change.
 * Registered builders fill a scene when it is loaded and note its name, so the tests can see the
 * order of building. Asynchronous loads advance only with engine steps, wait in a queue, and can
 * be held before activation. Each fixture test starts with SceneStart loaded and active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

using platform::AsyncOperation;
using platform::Engine;
using platform::Scene;

struct SceneFixture : ::testing::Test {
    Engine engine;
    std::vector<std::string> built;

    void SetUp() override {
        for (const char* name : {"SceneStart", "SceneLoading", "SceneMain"}) {
            // The builder runs later, at load time. Copying the name pointer is enough because it
            // points to a string literal, which lives as long as the program.
            engine.scenes().RegisterScene(name, [this, name](Scene& scene) {
                built.push_back(name);
                // The scene is passed explicitly because an additive load builds one that does not
                // become the active scene.
                engine.CreateGameObject(std::string(name) + "Root", nullptr, &scene);
            });
        }
        engine.scenes().LoadScene("SceneStart");
    }

    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (const auto& scene : engine.loadedScenes()) names.push_back(scene->name());
        return names;
    }
};

TEST_F(SceneFixture, AHeldLoadWaitsAtNinetyPercentUntilLetThrough) {
    auto load = engine.scenes().LoadSceneAsync("SceneMain");
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    // Below any real progress, so the first comparison passes even at zero.
    float last = -1.f;
    for (int frame = 0; frame < 10; ++frame) {
        engine.Step();
        EXPECT_GE(load->progress(), last);
        last = load->progress();
    }
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneStart");
    load->allowSceneActivation = true;
    // The load was ready and only held back, so one step is enough to activate it and remove the
    // old scene.
    engine.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.f);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"SceneMain"}));
    EXPECT_EQ(engine.Find("SceneStartRoot"), nullptr);
}

TEST_F(SceneFixture, AnAddedSceneJoinsTheLoadedOnesAndKeepsTheActiveScene) {
    auto load = engine.scenes().LoadSceneAsync("SceneLoading", AsyncOperation::Mode::Additive);
    engine.Run(1.0);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"SceneStart", "SceneLoading"}));
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneStart");
    EXPECT_NE(engine.Find("SceneLoadingRoot"), nullptr);
}

TEST_F(SceneFixture, KeptObjectsSurviveASceneChangeAndOthersAreDestroyed) {
    platform::GameObject& kept = engine.CreateGameObject("ApplicationCore");
    engine.CreateGameObject("child", &kept.transform());
    // Only the token is kept, since the object itself is freed by the scene change.
    auto gone = engine.CreateGameObject("SceneOnly").LifeToken();
    engine.DontDestroyOnLoad(kept);
    engine.scenes().LoadSceneAsync("SceneMain");
    engine.Run(1.0);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(engine.Find("ApplicationCore"), &kept);
    EXPECT_NE(engine.Find("child"), nullptr);
    // The keep-alive scene counts as loaded and comes first; the child went there along with its
    // parent.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{platform::SceneManager::kKeepAliveScene, "SceneMain"}));
}

TEST_F(SceneFixture, LoadsActivateOneAtATimeInOrderAndUnknownScenesAreRefused) {
    auto held = engine.scenes().LoadSceneAsync("SceneLoading", AsyncOperation::Mode::Additive);
    held->allowSceneActivation = false;
    auto behind = engine.scenes().LoadSceneAsync("SceneMain");
    engine.Run(1.0);
    EXPECT_FALSE(behind->isDone());
    // Zero, not 0.9: a load behind a held one does not even begin to advance, although its own
    // activation is allowed.
    EXPECT_FLOAT_EQ(behind->progress(), 0.f);
    held->allowSceneActivation = true;
    engine.Run(1.0);
    EXPECT_TRUE(behind->isDone());
    EXPECT_EQ(built, (std::vector<std::string>{"SceneStart", "SceneLoading", "SceneMain"}));
    // An unknown name gives null rather than an operation that never finishes, so callers have to
    // check the result.
    EXPECT_EQ(engine.scenes().LoadSceneAsync("NoSuchScene"), nullptr);
}

TEST(SceneDefaults, ObjectsMadeBeforeAnySceneShareOneActiveScene) {
    Engine engine;
    engine.CreateGameObject("a");
    engine.CreateGameObject("b");
    // The first object brings a scene into being, and the second joins it instead of making
    // another.
    ASSERT_EQ(engine.loadedScenes().size(), 1u);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), engine.loadedScenes().front()->name());
    EXPECT_EQ(engine.loadedScenes().front()->objects().size(), 2u);
}

}  // namespace
