#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

using platform::Engine;
using platform::GameObject;

// Writes every engine call it receives into a shared journal.
struct Recorder : platform::Behaviour {
    // The journal is held by reference, so several recorders write one interleaved list and the
    // order between objects shows. The caller's vector must outlive each recorder, while the tag
    // is a copy of its own.
    Recorder(std::vector<std::string>& journal, std::string tagName) : log(journal), who(std::move(tagName)) {}
    std::vector<std::string>& log;
    std::string who;
    void Awake() override { log.push_back(who + ".Awake"); }
    void OnEnable() override { log.push_back(who + ".OnEnable"); }
    void Start() override { log.push_back(who + ".Start"); }
    void Update() override { log.push_back(who + ".Update"); }
    void LateUpdate() override { log.push_back(who + ".LateUpdate"); }
    void OnDisable() override { log.push_back(who + ".OnDisable"); }
    void OnDestroy() override { log.push_back(who + ".OnDestroy"); }
};

// Starts two coroutines from Start, so the journal also shows where in a frame each kind of wait
// resumes.
struct FrameRoutines : Recorder {
    using Recorder::Recorder;
    void Start() override {
        Recorder::Start();
        // Both routines run to their first co_await inside these calls and log nothing yet; their
        // entries appear only when the engine resumes them.
        StartCoroutine(Next());
        StartCoroutine(EndOfFrame());
    }
    platform::Routine Next() {
        co_await platform::NextFrame{};
        log.push_back("routine.NextFrame");
    }
    platform::Routine EndOfFrame() {
        co_await platform::WaitForEndOfFrame{};
        log.push_back("routine.EndOfFrame");
    }
};

TEST(EngineFrame, RunsTheStagesOfAFrameInTheirFixedOrder) {
    std::vector<std::string> log;  // outlives the engine, which tells behaviours when it ends
    Engine engine;
    engine.SetInputHook([&] { log.push_back("input"); });
    engine.SetDrawHook([&] { log.push_back("draw"); });
    engine.CreateGameObject("a").AddComponent<FrameRoutines>(log, "a");
    // Attaching to an active object calls Awake and OnEnable before AddComponent returns, while
    // Start is left for the next step.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    log.clear();
    engine.Step();
    // The end-of-frame wait began in Start of this very frame and still ends in it, after drawing.
    // The next-frame wait began at the same moment but has no entry here.
    EXPECT_EQ(log, (std::vector<std::string>{"input", "a.Start", "a.Update", "a.LateUpdate", "draw",
                                             "routine.EndOfFrame"}));
    log.clear();
    engine.Step();
    // Start is not repeated, and the next-frame wait resumes between Update and LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"input", "a.Update", "routine.NextFrame", "a.LateUpdate", "draw"}));
}

TEST(EngineFrame, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    std::vector<std::string> log;  // outlives the engine, which tells behaviours when it ends
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    parent.AddComponent<Recorder>(log, "p");
    GameObject& child = engine.CreateGameObject("child", &parent.transform());
    child.AddComponent<Recorder>(log, "c");
    engine.Step();
    log.clear();
    // The child is freed during the step below, so its reference must not be used afterwards; the
    // token can still be asked.
    auto token = child.LifeToken();
    engine.Destroy(parent);
    // Destroying the parent marks the child and hides the parent from Find at once, though no
    // callback has run yet.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(engine.Find("parent"), nullptr);
    EXPECT_TRUE(log.empty());
    engine.Step();
    // No Update or LateUpdate appears: objects already marked are skipped by the frame that ends
    // them.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(token.expired());
}

TEST(EngineFrame, AChildDestroyedWithItsParentInTheSameFrameEndsOnce) {
    std::vector<std::string> log;
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent.transform());
    child.AddComponent<Recorder>(log, "c");
    engine.Step();
    log.clear();
    // The child is marked by itself and then again through its parent; the single pair of
    // callbacks below shows that the second mark adds nothing.
    engine.Destroy(child);
    engine.Destroy(parent);
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(engine.Find("parent"), nullptr);
}

TEST(EngineFrame, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
    std::vector<std::string> log;  // outlives the engine, which tells behaviours when it ends
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent.transform());
    // The parent must be inactive before the recorder is attached, otherwise Awake and OnEnable
    // would be logged straight away.
    parent.SetActive(false);
    child.AddComponent<Recorder>(log, "c");
    EXPECT_TRUE(log.empty()) << "a behaviour on an inactive object wakes only when the object becomes active";
    engine.Step();
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
    log.clear();
    parent.SetActive(false);
    // OnDisable arrives inside SetActive, with no step in between.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays true, since only the parent was switched off; that is why it
    // comes back when the parent does.
    EXPECT_TRUE(child.activeSelf());
}

// A crowd is mostly behaviours with no Update or LateUpdate of their own, which the frame's passes leave out;
// those that have them keep being called in the order they were attached, through removals around them, and
// one switched off before its first frame still starts when switched on.
TEST(EngineFrame, PassesKeepTheirOrderAmongBehavioursWithoutUpdatesAndRemovals) {
    std::vector<std::string> log;
    Engine engine;
    std::vector<GameObject*> objects;
    for (const char* who : {"a", "b", "c", "d"}) {
        GameObject& object = engine.CreateGameObject(who);
        object.AddComponent<platform::Behaviour>();
        object.AddComponent<Recorder>(log, who);
        object.AddComponent<platform::Behaviour>();
        objects.push_back(&object);
    }
    auto& late = objects[3]->AddComponent<Recorder>(log, "late");
    late.SetEnabled(false);
    engine.Step();
    engine.Destroy(*objects[1]);
    engine.Step();
    log.clear();
    engine.CreateGameObject("e").AddComponent<Recorder>(log, "e");
    late.SetEnabled(true);
    log.clear();
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"late.Start", "e.Start", "a.Update", "c.Update",
                                             "d.Update", "late.Update", "e.Update", "a.LateUpdate", "c.LateUpdate",
                                             "d.LateUpdate", "late.LateUpdate", "e.LateUpdate"}));
}

TEST(EngineObjects, FindsActiveObjectsByNameTagAndType) {
    std::vector<std::string> log;  // outlives the engine, which tells behaviours when it ends
    Engine engine;
    GameObject& a = engine.CreateGameObject("ReturnPoint");
    a.tag = "ZooPoint";
    GameObject& b = engine.CreateGameObject("other");
    b.tag = "ZooPoint";
    b.AddComponent<Recorder>(log, "b");
    GameObject& hidden = engine.CreateGameObject("hidden");
    hidden.AddComponent<Recorder>(log, "h");
    // Switched off after attaching, so its recorder has already been awake and is still left out
    // of the type search.
    hidden.SetActive(false);
    EXPECT_EQ(engine.Find("ReturnPoint"), &a);
    EXPECT_EQ(engine.Find("hidden"), nullptr);
    EXPECT_EQ(engine.FindGameObjectsWithTag("ZooPoint").size(), 2u);
    // Two objects carry the tag, and the one created first is returned.
    EXPECT_EQ(engine.FindWithTag("ZooPoint"), &a);
    auto recorders = engine.FindObjectsOfType<Recorder>();
    ASSERT_EQ(recorders.size(), 1u);
    EXPECT_EQ(recorders[0]->who, "b");
}

// Passes itself to CopyableBehaviour; the test below relies on value reaching the copy.
struct Counter : platform::CopyableBehaviour<Counter> {
    int value = 0;
};

TEST(EngineObjects, InstantiateCopiesTheTreeUnderTheParentWithACloneName) {
    Engine engine;
    GameObject& original = engine.CreateGameObject("human");
    original.layer = 9;
    original.transform().localPosition = {1.f, 0.f, 2.f};
    original.AddComponent<Counter>().value = 7;
    engine.CreateGameObject("model", &original.transform());
    GameObject& parent = engine.CreateGameObject("parent");
    parent.transform().localPosition = {10.f, 0.f, 0.f};

    // The copy keeps its local position, not its world position: (1, 0, 2) under a parent at (10,
    // 0, 0) gives (11, 0, 2).
    GameObject& copy = engine.Instantiate(original, &parent.transform());
    EXPECT_EQ(copy.name, "human(Clone)");
    EXPECT_EQ(copy.layer, 9);
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.transform().position(), (platform::Vector3{11.f, 0.f, 2.f}));
    ASSERT_NE(copy.GetComponent<Counter>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Counter>()->value, 7);
    EXPECT_NE(copy.GetComponent<Counter>(), original.GetComponent<Counter>());
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_EQ(copy.transform().GetChild(0)->gameObject().name, "model");
}

TEST(EngineObjects, ChildPositionsFollowTheParentsTurnAndScale) {
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    parent.transform().localPosition = {5.f, 0.f, 5.f};
    parent.transform().localEulerAngles = {0.f, 90.f, 0.f};
    parent.transform().localScale = {2.f, 2.f, 2.f};
    GameObject& child = engine.CreateGameObject("child", &parent.transform());
    child.transform().localPosition = {0.f, 0.f, 1.f};
    const platform::Vector3 world = child.transform().position();
    // Scale doubles the offset (0, 0, 1) to (0, 0, 2), the quarter turn carries z onto x as (2, 0,
    // 0), and the parent's (5, 0, 5) makes (7, 0, 5). The tolerance absorbs float rounding in the
    // rotation.
    EXPECT_NEAR(world.x, 7.f, 1e-5);
    EXPECT_NEAR(world.z, 5.f, 1e-5);
    // SetPosition takes a world point, so it has to undo the parent's move, turn and scale; here
    // the local position becomes (2.5, 0, -2.5).
    child.transform().SetPosition({0.f, 0.f, 0.f});
    EXPECT_NEAR(child.transform().position().x, 0.f, 1e-5);
    EXPECT_NEAR(child.transform().position().z, 0.f, 1e-5);
}

TEST(EngineObjects, ReparentingIntoOwnSubtreeIsRefused) {
    Engine engine;
    GameObject& a = engine.CreateGameObject("a");
    GameObject& b = engine.CreateGameObject("b", &a.transform());
    // Accepting this would close a loop of parents, and a walk up to the root would never end.
    // Both links are checked to show that the refusal changes neither.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
}

}  // namespace
