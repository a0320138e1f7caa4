#include "platform/engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/engine/GuardedWork.h"
#include "platform/engine/MainThread.h"

namespace platform {
namespace {

Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}

// A hook that throws ends there; the frame goes on with the next behaviour.
template <typename Call>
void RunHook(Behaviour& behaviour, const char* hook, Call&& call) {
    RunGuarded(std::forward<Call>(call), [&] { return HookWork(behaviour, hook); });
}

}  // namespace

// Engines nest: each remembers the one it covers and puts it back when it ends, so they must end
// in the reverse order of their creation.
Engine::Engine() : _previousCurrent(CurrentEngine()) { CurrentEngine() = this; }

Engine::~Engine() {
    // Behaviours see OnDestroy when the world ends, as they do when their scene unloads.
    while (!_sceneList.empty()) UnloadScene(*_sceneList.back());
    // Put back only after the scenes are gone, so an OnDestroy that asks for Engine::Current()
    // still gets this engine.
    CurrentEngine() = _previousCurrent;
}

Engine& Engine::Current() {
    if (CurrentEngine() == nullptr) throw std::logic_error("no engine is running");
    return *CurrentEngine();
}

bool Engine::HasCurrent() { return CurrentEngine() != nullptr; }

void Engine::Step(double deltaSeconds) {
    ++_time.frameCount;
    // With a fixed step the passed delta is ignored and time is multiplied out instead of summed,
    // so rounding errors do not pile up: frame 50 at 0.02 is 1.0 second.
    if (_time.useFixedStep) {
        _time.deltaTime = static_cast<float>(_time.fixedStep);
        _time.time = static_cast<double>(_time.frameCount) * _time.fixedStep;
    } else {
        _time.deltaTime = static_cast<float>(deltaSeconds);
        _time.time += deltaSeconds;
    }
    // An average over about ten frames; the first frame starts it at its own length.
    constexpr float kSmoothing = 0.1f;
    // Each frame moves the average a tenth of the way: from 0.020, a frame of 0.030 gives 0.021.
    _time.smoothDeltaTime = _time.frameCount == 1
                                ? _time.deltaTime
                                : _time.smoothDeltaTime + (_time.deltaTime - _time.smoothDeltaTime) * kSmoothing;
    // Queued main-thread work, input and scene activation come before the updates, so behaviours
    // see their effects in this same frame. Drawing follows LateUpdate, and so shows where things
    // ended up.
    MainThread::Drain();
    if (_inputHook) _inputHook();
    _scenes.Advance();
    UpdateBehaviours();
    _routines.ResumeTimed(_time.frameCount, _time.time);
    _timers->Tick(_time.time);
    LateUpdateBehaviours();
    if (_drawHook) _drawHook();
    _routines.ResumeEndOfFrame(_time.frameCount);
    RemoveDestroyed();
}

void Engine::Run(double seconds, const std::function<bool()>& stop) {
    const double end = _time.time + seconds;
    // Summed steps can fall a hair short: ten steps of 0.1 add up to 0.9999999999999999, and
    // without the tolerance a run of one second would take an eleventh.
    while (_time.time + 1e-9 < end) {
        if (stop && stop()) return;
        Step();
    }
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent, Scene* scene) {
    // The parent's scene wins even over a scene passed in; then come the scene being built and the
    // active one.
    Scene* target = parent != nullptr ? &parent->gameObject().scene() : scene;
    if (target == nullptr) target = _buildingScene;
    if (target == nullptr) target = _scenes.ActiveScene();
    if (target == nullptr) {
        // Objects made before any scene was loaded (tests, tools) share one scene, which becomes the active one.
        target = &AddScene("Untitled");
        _scenes._activeScene = target->name();
    }
    target->_objects.push_back(std::make_unique<GameObject>(*this, *target, std::move(name)));
    GameObject& created = *target->_objects.back();
    created._order = _nextOrder++;
    if (parent != nullptr) created.transform().SetParent(parent);
    return created;
}

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent) {
    // Falls back to the original's own scene, so a scene is always at hand and CreateGameObject
    // has no need to make "Untitled".
    Scene& scene = parent != nullptr ? parent->gameObject().scene()
                   : _buildingScene != nullptr ? *_buildingScene
                   : _scenes.ActiveScene() != nullptr ? *_scenes.ActiveScene() : original.scene();
    GameObject& copy = CopyTree(original, parent, scene);
    // Only the top object is renamed, and only after the copy is complete, so an Awake run during
    // copying still sees the original name.
    copy.name = original.name + "(Clone)";
    return copy;
}

// Copies the object, its fields and its behaviours, then its children; behaviours wake as they are added.
GameObject& Engine::CopyTree(const GameObject& original, Transform* parent, Scene& scene) {
    GameObject& copy = CreateGameObject(original.name, parent, &scene);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.transform().localPosition = original.transform().localPosition;
    copy.transform().localEulerAngles = original.transform().localEulerAngles;
    copy.transform().localScale = original.transform().localScale;
    // Set before the behaviours are attached, so those of an inactive template do not wake on its
    // copy.
    copy.SetActive(original.activeSelf());
    for (const auto& behaviour : original.behaviours()) {
        std::unique_ptr<Behaviour> clone = behaviour->Clone();
        if (!clone) {
            Log::Error("Instantiate: a behaviour of '" + original.name + "' cannot be copied; it is left out");
            continue;
        }
        // Clone copies these flags from the original; left set, they would cost the copy its own
        // Awake, OnEnable and Start.
        clone->_awoken = clone->_started = clone->_enabledCalled = false;
        copy.Attach(std::move(clone));
    }
    for (const Transform* child : original.transform().children()) {
        CopyTree(child->gameObject(), &copy.transform(), scene);
    }
    return copy;
}

void Engine::Destroy(GameObject& object) {
    if (object.IsDestroyed()) return;
    object.MarkDestroyed();
    // Queued once at most, thanks to the check above; the object stays in its scene until
    // RemoveDestroyed.
    _pendingDestroy.push_back(&object);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // Climbs to the root, because the whole tree has to change scene together.
    GameObject* root = &object;
    while (root->transform().parent() != nullptr) root = &root->transform().parent()->gameObject();
    MoveTree(*root, KeepAliveScene());
}

void Engine::MoveTree(GameObject& root, Scene& target) {
    Scene& source = *root._scene;
    if (&source == &target) return;
    // The list grows while it is walked, which gathers all descendants, parents before children.
    // The index survives the reallocation that push_back can cause.
    std::vector<GameObject*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i) {
        for (Transform* child : tree[i]->transform().children()) tree.push_back(&child->gameObject());
    }
    for (GameObject* object : tree) {
        auto it = std::find_if(source._objects.begin(), source._objects.end(),
                               [&](const auto& owned) { return owned.get() == object; });
        if (it == source._objects.end()) continue;
        // Only ownership moves; the object keeps its address, so pointers to it stay good.
        target._objects.push_back(std::move(*it));
        source._objects.erase(it);
        object->_scene = &target;
        object->_order = _nextOrder++;  // last in the target scene, as it now stands there
    }
    // Has to follow the loop, once the new _order values are set.
    _kinds.Reorder();
}

Scene& Engine::KeepAliveScene() {
    for (const auto& scene : _sceneList) {
        if (scene->name() == SceneManager::kKeepAliveScene) return *scene;
    }
    return AddScene(SceneManager::kKeepAliveScene);
}

Scene& Engine::AddScene(const std::string& name) {
    _sceneList.push_back(std::make_unique<Scene>(name));
    _sceneList.back()->_order = _nextOrder++;
    return *_sceneList.back();
}

void Engine::UnloadScene(Scene& scene) {
    // Roots are enough, since RemoveObject takes the children along. The scene itself goes last,
    // after its objects have had their callbacks.
    for (GameObject* root : scene.GetRootGameObjects()) Destroy(*root);
    RemoveDestroyed();
    std::erase_if(_sceneList, [&](const auto& owned) { return owned.get() == &scene; });
}

GameObject* Engine::Find(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject& object) {
        // The visit cannot stop early, so the null check is what keeps the first match.
        if (found == nullptr && object.name == name) found = &object;
    });
    return found;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    ForEachActiveObject([&](GameObject& object) {
        if (object.tag == tag) found.push_back(&object);
    });
    return found;
}

void Engine::ForEachActiveObject(const std::function<void(GameObject&)>& visit) const {
    for (const auto& scene : _sceneList) {
        for (const auto& object : scene->objects()) {
            if (!object->IsDestroyed() && object->activeInHierarchy()) visit(*object);
        }
    }
}

template <typename Visit>
void Engine::ForEachBehaviour(const Visit& visit) {
    // Behaviours added while visiting wait for the next pass.
    const size_t count = _behaviours.size();
    // Goes by index because a visit may attach behaviours and make the vector reallocate. Null
    // entries are gaps, and activity is tested just before each visit, so one switched off earlier
    // in the pass is skipped.
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = _behaviours[i];
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) visit(*behaviour);
    }
}

// `visit` answers whether the behaviour still needs this pass.
template <typename Visit>
void Engine::RunPass(FramePass& pass, const Visit& visit) {
    // Behaviours added while visiting wait for the next pass.
    const size_t count = pass.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t place = pass[i];
        if (place == FramePass::kNone) continue;
        Behaviour* behaviour = _behaviours[place];
        if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) continue;
        if (!visit(*behaviour)) pass.LetGo(i);
    }
}

void Engine::UpdateBehaviours() {
    RunPass(_starting, [](Behaviour& behaviour) {
        behaviour._started = true;
        RunHook(behaviour, "Start", [&] { behaviour.Start(); });
        return false;
    });
    RunPass(_updating, [](Behaviour& behaviour) {
        if (behaviour._started) RunHook(behaviour, "Update", [&] { behaviour.Update(); });
        return !behaviour._noUpdate;
    });
}

void Engine::LateUpdateBehaviours() {
    RunPass(_lateUpdating, [](Behaviour& behaviour) {
        if (behaviour._started) RunHook(behaviour, "LateUpdate", [&] { behaviour.LateUpdate(); });
        return !behaviour._noLateUpdate;
    });
}

void Engine::SendApplicationFocus(bool focus) {
    ForEachBehaviour([focus](Behaviour& behaviour) {
        RunHook(behaviour, "OnApplicationFocus", [&] { behaviour.OnApplicationFocus(focus); });
    });
}

void Engine::SendApplicationQuit() {
    ForEachBehaviour([](Behaviour& behaviour) {
        RunHook(behaviour, "OnApplicationQuit", [&] { behaviour.OnApplicationQuit(); });
    });
}

void Engine::Register(Behaviour& behaviour) {
    behaviour._registryIndex = _behaviours.size();
    _behaviours.push_back(&behaviour);
    _starting.Add(behaviour._registryIndex);
    if (!behaviour._noUpdate) _updating.Add(behaviour._registryIndex);
    if (!behaviour._noLateUpdate) _lateUpdating.Add(behaviour._registryIndex);
    _kinds.Add(behaviour);
}

void Engine::Unregister(Behaviour& behaviour) {
    // The index starts at 0, so a behaviour that was never registered would otherwise clear
    // another one's place.
    if (behaviour._registryIndex < _behaviours.size() && _behaviours[behaviour._registryIndex] == &behaviour) {
        // Nulled and not erased, so the other indexes and a pass under way stay right.
        _behaviours[behaviour._registryIndex] = nullptr;
        _behaviourGaps = true;
        _kinds.Remove(behaviour);
    }
}

// Closes the gaps destroyed behaviours left, keeping the order the others were attached in, and the gaps of
// the frame's passes.
void Engine::CompactBehaviours() {
    _moved.clear();
    if (_behaviourGaps) {
        _behaviourGaps = false;
        _moved.assign(_behaviours.size(), FramePass::kNone);
        size_t kept = 0;
        for (size_t place = 0; place < _behaviours.size(); ++place) {
            Behaviour* behaviour = _behaviours[place];
            if (behaviour == nullptr) continue;
            behaviour->_registryIndex = kept;
            _moved[place] = kept;
            _behaviours[kept++] = behaviour;
        }
        _behaviours.resize(kept);
    }
    for (FramePass* pass : {&_starting, &_updating, &_lateUpdating}) {
        if (!_moved.empty() || pass->HasGaps()) pass->Compact(_moved);
    }
}

void Engine::RemoveDestroyed() {
    // An OnDestroy may destroy further objects; keep going until none is pending.
    while (!_pendingDestroy.empty()) {
        // Swapped out first, because an OnDestroy can call Destroy, which appends to
        // _pendingDestroy while the batch is being walked.
        std::vector<GameObject*> batch;
        batch.swap(_pendingDestroy);
        for (GameObject* object : batch) RemoveObject(*object);
    }
    // The removed objects stay alive until here, so every pointer the callbacks above saw was valid.
    _kinds.Sweep();
    for (const auto& scene : _sceneList) {
        std::erase_if(scene->_objects, [](const auto& object) { return object->_removed; });
    }
    CompactBehaviours();
}

// Removes an object and everything under it: children first, each behaviour told OnDisable and OnDestroy.
void Engine::RemoveObject(GameObject& object) {
    if (object._removed) return;  // destroyed on its own and with its parent in the same frame
    while (!object.transform().children().empty()) {
        RemoveObject(object.transform().children().back()->gameObject());
    }
    for (const auto& behaviour : object.behaviours()) {
        if (behaviour->_enabledCalled) {
            behaviour->_enabledCalled = false;
            RunHook(*behaviour, "OnDisable", [&] { behaviour->OnDisable(); });
        }
        if (behaviour->_awoken) RunHook(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
        _routines.StopAll(behaviour.get());
        Unregister(*behaviour);
    }
    object.Disposables().Dispose();
    if (Transform* parent = object.transform().parent()) parent->DetachChild(&object.transform());
    object.transform()._parent = nullptr;
    object._removed = true;
}

// These throw when no engine is running, because Engine::Current() does.
double Time::time() { return Engine::Current().time().time; }
float Time::deltaTime() { return Engine::Current().time().deltaTime; }
float Time::smoothDeltaTime() { return Engine::Current().time().smoothDeltaTime; }
int64_t Time::frameCount() { return Engine::Current().time().frameCount; }

// Unlike Time, reads 0 without an engine, so routine code can ask at any moment.
double RoutineClock::Now() { return Engine::HasCurrent() ? Engine::Current().time().time : 0.0; }
int64_t RoutineClock::Frame() { return Engine::HasCurrent() ? Engine::Current().time().frameCount : 0; }

}  // namespace platform
