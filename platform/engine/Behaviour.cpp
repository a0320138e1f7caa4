#include "platform/engine/Behaviour.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace platform {

Transform& Behaviour::transform() const { return _gameObject->transform(); }

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject == nullptr || !_gameObject->activeInHierarchy()) return;
    if (enabled) {
        _gameObject->Activate(*this);
    } else if (_enabledCalled) {
        // Switching a behaviour off pauses its updates; its routines go on (only deactivating the object
        // stops them).
        _enabledCalled = false;
        OnDisable();
    }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return _gameObject->engine().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { _gameObject->engine().routines().Stop(handle); }

void Behaviour::StopAllCoroutines() { _gameObject->engine().routines().StopAll(this); }

}  // namespace platform
