#pragma once

#include <memory>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"

namespace platform {

class GameObject;
class Transform;

// A piece of game logic attached to a scene object. The engine calls, in this order over a life: Awake (when
// attached to an active object, or when the object first becomes active), OnEnable, Start (before the first
// Update), then every frame Update and LateUpdate, and OnDisable / OnDestroy at the end. Application focus
// and quit reach every behaviour of the loaded scenes.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;  // templates are copied by Instantiate
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Switched on, on an active object that is not being destroyed. The frame loop asks it of every behaviour
    // several times a frame, so the object's part is kept here as it changes instead of read from the object.
    bool isActiveAndEnabled() const { return _enabled && _objectLive; }

    // Routines of a behaviour end with it, and stop when its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Without an Update (LateUpdate) of its own, a behaviour is left out of that pass from its first frame on;
    // an override must not call these.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationQuit() {}

    // A copy for Instantiate; behaviours that can live on a template override it (see CopyableBehaviour).
    virtual std::unique_ptr<Behaviour> Clone() const { return nullptr; }

private:
    friend class GameObject;
    friend class Engine;
    friend class KindIndex;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool _objectLive = false;     // attached to an object active in the hierarchy and not destroyed
    bool _noUpdate = false;       // its class has no Update of its own (learnt when the base's ran)
    bool _noLateUpdate = false;
    size_t _registryIndex = 0;    // place in the engine's list of behaviours
};

// Gives a behaviour a Clone that copies all its fields, so it can sit on a template object.
template <typename Derived, typename Base = Behaviour>
class CopyableBehaviour : public Base {
public:
    std::unique_ptr<Behaviour> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace platform
