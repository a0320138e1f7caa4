// The engine's kept answers (the behaviours of a class, the main camera, a behaviour's liveness, world
// places) against what walking the objects says, through the changes that could make them stale.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"

namespace {

using platform::Behaviour;
using platform::Camera;
using platform::Engine;
using platform::GameObject;

struct Base : Behaviour {};
struct Derived : Base {};
struct Other : Behaviour {};
// Looked for as a second base: the index must hand out the address of that part, not the behaviour's.
struct Marker {
    virtual ~Marker() = default;
    int mark = 42;
};
struct Marked : Other, Marker {};

// What a walk over every loaded scene finds: active, not destroyed objects, each one's behaviours in order.
template <typename T>
std::vector<T*> Walk(const Engine& engine) {
    std::vector<T*> found;
    for (const auto& scene : engine.loadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
            for (const auto& behaviour : object->behaviours()) {
                if (auto* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
            }
        }
    }
    return found;
}

TEST(EngineIndex, ObjectsOfATypeAgreeWithAWalkThroughEveryKindOfChange) {
    Engine engine;
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<GameObject*> objects;
    auto live = [&] {
        std::erase_if(objects, [](GameObject* o) { return o->IsDestroyed(); });
        return objects.empty() ? nullptr : objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
    };
    for (int step = 0; step < 3000; ++step) {
        GameObject* some = live();
        switch (pick(10)) {
            case 0:
            case 1:
                objects.push_back(&engine.CreateGameObject("o", some != nullptr && pick(2) == 0 ? &some->transform()
                                                                                                 : nullptr));
                break;
            case 2:
                if (some != nullptr) some->AddComponent<Base>();
                break;
            case 3:
                if (some != nullptr) some->AddComponent<Derived>();
                break;
            case 4:
                if (some != nullptr) some->AddComponent<Marked>();
                break;
            case 5:
                if (some != nullptr) some->SetActive(!some->activeSelf());
                break;
            case 6:
                if (GameObject* other = live(); some != nullptr && other != nullptr)
                    some->transform().SetParent(pick(3) == 0 ? nullptr : &other->transform());
                break;
            case 7:
                // Kept objects move to the keep-alive scene, which changes where they stand in a walk.
                if (some != nullptr && pick(4) == 0) engine.DontDestroyOnLoad(*some);
                break;
            case 8:
                if (some != nullptr && pick(2) == 0) engine.Destroy(*some);
                break;
            default:
                engine.Step();
                break;
        }
        // The first question for a class comes late, after many objects exist.
        if (step < 500) continue;
        ASSERT_EQ(engine.FindObjectsOfType<Base>(), Walk<Base>(engine)) << "step " << step;
        ASSERT_EQ(engine.FindObjectsOfType<Derived>(), Walk<Derived>(engine)) << "step " << step;
        const auto marked = engine.FindObjectsOfType<Marker>();
        ASSERT_EQ(marked, Walk<Marker>(engine)) << "step " << step;
        for (const Marker* marker : marked) ASSERT_EQ(marker->mark, 42);
        ASSERT_EQ(engine.FindObjectOfType<Base>(), Walk<Base>(engine).empty() ? nullptr : Walk<Base>(engine).front());
    }
}

TEST(EngineIndex, ABehaviourLeavesTheAnswerWhenItsObjectIsDeactivatedOrDestroyed) {
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent.transform());
    Base& held = child.AddComponent<Base>();
    EXPECT_EQ(engine.FindObjectsOfType<Base>(), std::vector<Base*>{&held});
    parent.SetActive(false);
    EXPECT_TRUE(engine.FindObjectsOfType<Base>().empty());
    parent.SetActive(true);
    EXPECT_EQ(engine.FindObjectsOfType<Base>(), std::vector<Base*>{&held});
    // Switched off, a behaviour is still found, as a walk finds it; its object decides.
    held.SetEnabled(false);
    EXPECT_EQ(engine.FindObjectsOfType<Base>(), std::vector<Base*>{&held});
    engine.Destroy(parent);
    EXPECT_TRUE(engine.FindObjectsOfType<Base>().empty());  // at once, before the end of the frame
    engine.Step();
    EXPECT_TRUE(engine.FindObjectsOfType<Base>().empty());
    Base& later = engine.CreateGameObject("later").AddComponent<Base>();
    EXPECT_EQ(engine.FindObjectsOfType<Base>(), std::vector<Base*>{&later});
}

TEST(EngineIndex, LivenessFollowsTheObjectAndItsParentsAtEveryStep) {
    struct Watcher : Behaviour {
        const Behaviour* sibling = nullptr;
        bool siblingLiveOnEnable = false;
        void OnEnable() override { siblingLiveOnEnable = sibling != nullptr && sibling->isActiveAndEnabled(); }
    };
    Engine engine;
    GameObject& top = engine.CreateGameObject("top");
    GameObject& middle = engine.CreateGameObject("middle", &top.transform());
    GameObject& leaf = engine.CreateGameObject("leaf", &middle.transform());
    top.SetActive(false);
    Watcher& watcher = leaf.AddComponent<Watcher>();
    Base& base = leaf.AddComponent<Base>();
    watcher.sibling = &base;  // attached after the watcher, so it hears of the activation after it
    EXPECT_FALSE(watcher.isActiveAndEnabled());  // attached under an inactive parent
    EXPECT_FALSE(base.isActiveAndEnabled());
    top.SetActive(true);
    // The whole object is live before the first of its behaviours hears of it.
    EXPECT_TRUE(watcher.siblingLiveOnEnable);
    EXPECT_TRUE(base.isActiveAndEnabled());
    middle.transform().SetParent(nullptr);
    top.SetActive(false);
    EXPECT_TRUE(base.isActiveAndEnabled());  // no longer under the switched-off top
    middle.transform().SetParent(&top.transform());
    EXPECT_FALSE(base.isActiveAndEnabled());
    top.SetActive(true);
    base.SetEnabled(false);
    EXPECT_FALSE(base.isActiveAndEnabled());
    base.SetEnabled(true);
    engine.Destroy(middle);
    EXPECT_FALSE(base.isActiveAndEnabled());
}

TEST(EngineIndex, TheMainCameraIsTheFirstWorkingCameraOnATaggedObject) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& close = engine.CreateGameObject("close");
    Camera& closeCamera = close.AddComponent<Camera>();
    GameObject& park = engine.CreateGameObject("park");
    Camera& parkCamera = park.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);  // nobody is tagged yet
    park.tag = Camera::kMainCameraTag;
    EXPECT_EQ(Camera::main(), &parkCamera);
    close.tag = Camera::kMainCameraTag;
    EXPECT_EQ(Camera::main(), &closeCamera);  // the first in the scene wins
    closeCamera.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &parkCamera);
    closeCamera.SetEnabled(true);
    close.SetActive(false);
    EXPECT_EQ(Camera::main(), &parkCamera);
    close.SetActive(true);
    close.tag = "Untagged";
    EXPECT_EQ(Camera::main(), &parkCamera);
    engine.Destroy(park);
    EXPECT_EQ(Camera::main(), nullptr);  // destroyed counts at once
    engine.Step();
    // An object counts by its first camera: a second one on it does not stand in for a switched-off first.
    GameObject& twin = engine.CreateGameObject("twin");
    twin.tag = Camera::kMainCameraTag;
    Camera& first = twin.AddComponent<Camera>();
    twin.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(EngineIndex, AChildsWorldPlaceFollowsEveryParentAboveIt) {
    Engine engine;
    GameObject& top = engine.CreateGameObject("top");
    GameObject& middle = engine.CreateGameObject("middle", &top.transform());
    GameObject& leaf = engine.CreateGameObject("leaf", &middle.transform());
    middle.transform().localPosition = {0.f, 0.f, 2.f};
    leaf.transform().localPosition = {1.f, 1.f, 0.f};
    auto near = [](platform::Vector3 a, platform::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
    };
    EXPECT_TRUE(near(leaf.transform().position(), {1.f, 1.f, 2.f}));
    top.transform().localPosition = {10.f, 0.f, 0.f};
    EXPECT_TRUE(near(leaf.transform().position(), {11.f, 1.f, 2.f}));
    // Turned a quarter about the vertical and doubled: offsets below turn (x to -z, z to x) and grow.
    top.transform().localEulerAngles = {0.f, 90.f, 0.f};
    top.transform().localScale = {2.f, 2.f, 2.f};
    EXPECT_TRUE(near(middle.transform().position(), {14.f, 0.f, 0.f}));
    EXPECT_TRUE(near(leaf.transform().position(), {14.f, 2.f, -2.f}));
    EXPECT_FLOAT_EQ(leaf.transform().yaw(), 90.f);
    leaf.transform().SetPosition({0.f, 5.f, 0.f});
    EXPECT_TRUE(near(leaf.transform().position(), {0.f, 5.f, 0.f}));
    middle.transform().localPosition = {0.f, 0.f, 0.f};
    EXPECT_TRUE(near(leaf.transform().position(), {-14.f + 10.f, 5.f, 0.f}));
}

}  // namespace
