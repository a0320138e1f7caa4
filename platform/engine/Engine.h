#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FramePass.h"
#include "platform/engine/FrameTimers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/KindIndex.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace platform {

// The running game world: scenes and their objects, behaviours, routines and the frame loop. One engine is
// current at a time (the program makes one; each test makes its own); game code reaches it through Current().
//
// One frame, always in this order:
//   1. time moves on           2. work handed over from service threads, then input            3. scene loads move on (a scene may activate)
//   4. Start, then Update      5. routines waiting on frames, seconds or conditions; interval timers
//   6. LateUpdate              7. drawing           8. routines waiting for the end of the frame
//   9. objects destroyed during the frame are removed
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame; `deltaSeconds` is used only when the fixed step is off.
    void Step(double deltaSeconds = 0.0);
    // Runs frames until `seconds` of game time have passed or `stop` says so (fixed step).
    void Run(double seconds, const std::function<bool()>& stop = {});

    GameTime& time() { return _time; }
    SceneManager& scenes() { return _scenes; }
    RoutineScheduler& routines() { return _routines; }
    // Shared so that a subscription outliving the engine can tell it is gone.
    const std::shared_ptr<FrameTimers>& timers() { return _timers; }

    void SetInputHook(std::function<void()> hook) { _inputHook = std::move(hook); }
    void SetDrawHook(std::function<void()> hook) { _drawHook = std::move(hook); }

    // A new empty object in the parent's scene, else in `scene`, else in the scene being built (during a
    // scene's construction), else in the active scene.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    // A copy of `original` and everything under it, named "<name>(Clone)" and placed under `parent`.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    void Destroy(GameObject& object);
    // Keeps a top-level object (and its children) through scene changes.
    void DontDestroyOnLoad(GameObject& object);

    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;

    // The behaviours of class T on active objects, in the order of a walk over the scenes (scene by scene,
    // object by object, each object's behaviours as attached). The engine keeps each class asked for in an
    // index from then on, so asking every frame costs what the class has, not what the world holds.
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (const KindIndex::Member& member : MembersOf<T>()) {
            if (member.behaviour->_objectLive) found.push_back(static_cast<T*>(member.asKind));
        }
        return found;
    }

    template <typename T>
    T* FindObjectOfType() const {
        for (const KindIndex::Member& member : MembersOf<T>()) {
            if (member.behaviour->_objectLive) return static_cast<T*>(member.asKind);
        }
        return nullptr;
    }

    void SendApplicationFocus(bool focus);
    void SendApplicationQuit();

    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return _sceneList; }

private:
    friend class GameObject;
    friend class SceneManager;

    template <typename T>
    const std::vector<KindIndex::Member>& MembersOf() const {
        return _kinds.Members(typeid(T), [](Behaviour& b) -> void* { return dynamic_cast<T*>(&b); }, _behaviours);
    }
    void ForEachActiveObject(const std::function<void(GameObject&)>& visit) const;
    template <typename Visit>
    void ForEachBehaviour(const Visit& visit);
    template <typename Visit>
    void RunPass(FramePass& pass, const Visit& visit);
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void CompactBehaviours();
    void UpdateBehaviours();
    void LateUpdateBehaviours();
    void RemoveDestroyed();
    void RemoveObject(GameObject& object);
    GameObject& CopyTree(const GameObject& original, Transform* parent, Scene& scene);
    Scene& SceneNamed(const std::string& name);
    Scene& AddScene(const std::string& name);
    void UnloadScene(Scene& scene);
    void MoveTree(GameObject& root, Scene& target);
    Scene& KeepAliveScene();

    GameTime _time;
    SceneManager _scenes{*this};
    RoutineScheduler _routines;
    std::shared_ptr<FrameTimers> _timers = std::make_shared<FrameTimers>();
    std::vector<std::unique_ptr<Scene>> _sceneList;
    std::vector<Behaviour*> _behaviours;  // every attached behaviour; null once destroyed
    bool _behaviourGaps = false;          // some entries of _behaviours are null
    FramePass _starting;                  // not started yet
    FramePass _updating;                  // with an Update of their own, as far as is known yet
    FramePass _lateUpdating;              // with a LateUpdate of their own, as far as is known yet
    std::vector<size_t> _moved;           // scratch for CompactBehaviours: each behaviour's new place
    mutable KindIndex _kinds;             // the behaviours of the classes looked for, by class
    uint64_t _nextOrder = 1;              // for the next object made or moved, and the next scene
    std::vector<GameObject*> _pendingDestroy;
    std::function<void()> _inputHook;
    std::function<void()> _drawHook;
    Scene* _buildingScene = nullptr;
    Engine* _previousCurrent = nullptr;
};

}  // namespace platform
