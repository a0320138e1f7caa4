#include "platform/widgets/Toggle.h"

#include "platform/widgets/ToggleGroup.h"

namespace platform {

Toggle::Toggle(const Toggle& other)
    : CopyableBehaviour<Toggle>(other), interactable(other.interactable), _isOn(other._isOn.Value()) {}

Toggle::~Toggle() { SetGroup(nullptr); }

void Toggle::SetIsOn(bool on) {
    // The others go off first, so whoever hears this one turn on finds it the only one on.
    if (on && _group != nullptr) _group->TurnOthersOff(*this);
    _isOn.SetValue(on);
}

void Toggle::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    const bool on = _isOn.Value();
    if (on && _group != nullptr && !_group->allowSwitchOff) return;
    SetIsOn(!on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group == group) return;
    if (_group != nullptr) _group->Remove(*this);
    _group = group;
    if (_group == nullptr) return;
    _group->Add(*this);
    if (_isOn.Value()) _group->TurnOthersOff(*this);
}

}  // namespace platform
