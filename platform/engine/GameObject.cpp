/*
 * Carries activation and destruction down the object tree and turns activation into behaviour
 * callbacks. SetActive and a change of parent both lead to RefreshActivation, which compares the
 * cached state with a fresh walk up the parents and acts where they differ. Attach brings a new
 * behaviour to its object's current state at once. Each behaviour's _objectLive mirrors that state
 * and is set before the callbacks run.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, Scene& scene, std::string objectName)
    : name(std::move(objectName)), _engine(engine), _scene(&scene), _transform(*this) {}

GameObject::~GameObject() { *_alive = false; }

bool GameObject::ComputeActiveInHierarchy() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->parent()) {
        if (!t->gameObject()._activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivation();
}

void GameObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *behaviour;
    const bool live = activeInHierarchy() && !IsDestroyed();
    attached._gameObject = this;
    attached._objectLive = live;
    // Stored before Activate, so Awake can already find this behaviour with GetComponent. On an
    // inactive object, Awake waits for the first activation.
    _behaviours.push_back(std::move(behaviour));
    _engine.Register(attached);
    if (live) Activate(attached);
}

void GameObject::OnParentChanged() {
    Transform* parent = _transform.parent();
    if (parent != nullptr && &parent->gameObject().scene() != _scene) {
        _engine.MoveTree(*this, parent->gameObject().scene());
    }
    RefreshActivation();
}

// Tells behaviours of this object and those below it that they became active or inactive.
void GameObject::RefreshActivation() {
    const bool active = ComputeActiveInHierarchy();
    if (active != _activeInHierarchy) {
        _activeInHierarchy = active;
        // Every behaviour of the object reads the new state before the first of them hears of it.
        MarkBehavioursLive();
        for (const auto& behaviour : _behaviours) {
            if (active) {
                Activate(*behaviour);
            } else {
                Deactivate(*behaviour);
            }
        }
    }
    // Each child compares its own cached state, so one switched off by its own flag stays inactive
    // and gets no callback.
    for (Transform* child : _transform.children()) child->gameObject().RefreshActivation();
}

void GameObject::MarkBehavioursLive() {
    const bool live = _activeInHierarchy && !IsDestroyed();
    for (const auto& behaviour : _behaviours) behaviour->_objectLive = live;
}

void GameObject::Activate(Behaviour& behaviour) {
    if (!behaviour._awoken) {
        behaviour._awoken = true;
        behaviour.Awake();
    }
    // Awake may have switched the object off, or off and on again, so both the activity and
    // _enabledCalled are checked afresh here.
    if (behaviour._enabled && !behaviour._enabledCalled && activeInHierarchy()) {
        behaviour._enabledCalled = true;
        behaviour.OnEnable();
    }
}

void GameObject::Deactivate(Behaviour& behaviour) {
    // OnDisable answers only an OnEnable that ran; routines are stopped either way.
    if (behaviour._enabledCalled) {
        behaviour._enabledCalled = false;
        behaviour.OnDisable();
    }
    _engine.routines().StopAll(&behaviour);
}

void GameObject::MarkDestroyed() {
    if (IsDestroyed()) return;
    *_alive = false;
    // IsDestroyed now holds, so this clears _objectLive and the engine's searches by type pass
    // these behaviours over, though _activeInHierarchy is unchanged.
    MarkBehavioursLive();
    // A doomed object's routines stop at once rather than running on until the end of the frame.
    for (const auto& behaviour : _behaviours) _engine.routines().StopAll(behaviour.get());
    for (Transform* child : _transform.children()) child->gameObject().MarkDestroyed();
}

}  // namespace platform
