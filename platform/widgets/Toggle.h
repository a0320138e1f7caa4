#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/reactive/ReactiveProperty.h"

namespace platform {

class ToggleGroup;

// An on/off widget (tabs, language choices). In a group, turning one toggle on turns the others off.
class Toggle : public CopyableBehaviour<Toggle> {
public:
    bool interactable = true;

    Toggle() = default;
    // A copy takes the toggle's state but joins no group: the group of a template is not the copy's.
    Toggle(const Toggle& other);
    ~Toggle() override;

    // The state now, then every change of it.
    const ReactiveProperty<bool>& isOn() const { return _isOn; }
    void SetIsOn(bool on);

    // The player's press: flips the toggle, except that the one toggle on in a group that must keep one on
    // stays on. Like a button, a switched-off or inactive toggle ignores presses.
    void Click();

    ToggleGroup* group() const { return _group; }
    void SetGroup(ToggleGroup* group);

private:
    friend class ToggleGroup;

    ReactiveProperty<bool> _isOn{false};
    ToggleGroup* _group = nullptr;
};

}  // namespace platform
