#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"

namespace platform {

class Toggle;

// Keeps at most one of its toggles on. With `allowSwitchOff` clear the player cannot press the one that is
// on back off; code can still switch every toggle off (a screen that starts with no choice made).
class ToggleGroup : public CopyableBehaviour<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    // A copy takes the group's setting; its toggles stay with the original.
    ToggleGroup(const ToggleGroup& other) : CopyableBehaviour<ToggleGroup>(other), allowSwitchOff(other.allowSwitchOff) {}
    ~ToggleGroup() override;

    const std::vector<Toggle*>& toggles() const { return _toggles; }
    // The toggles that are on, in the order they joined (at most one, unless code set them directly).
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnOthersOff(const Toggle& keep);

    std::vector<Toggle*> _toggles;
};

}  // namespace platform
