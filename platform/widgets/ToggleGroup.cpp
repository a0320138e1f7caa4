/*
 * Keeps the members of a toggle group and switches off all of them, or all but one.
 * Toggle::SetGroup adds and removes members, and a toggle that turns on, or joins while on, calls
 * TurnOthersOff. The group does not own its toggles: whichever side is destroyed first clears the
 * link held by the other.
 */
#include "platform/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/widgets/Toggle.h"

namespace platform {

ToggleGroup::~ToggleGroup() {
    // Cleared directly, because SetGroup(nullptr) would erase from the list this loop is walking.
    for (Toggle* toggle : _toggles) toggle->_group = nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(_toggles.begin(), _toggles.end(), std::back_inserter(on),
                 [](const Toggle* toggle) { return toggle->isOn().Value(); });
    return on;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* toggle) { return toggle->isOn().Value(); });
}

void ToggleGroup::SetAllTogglesOff() {
    // A copy: a listener may move a toggle to another group while hearing it go off.
    const std::vector<Toggle*> members = _toggles;
    for (Toggle* toggle : members) toggle->SetIsOn(false);
}

void ToggleGroup::Add(Toggle& toggle) { _toggles.push_back(&toggle); }

void ToggleGroup::Remove(Toggle& toggle) { std::erase(_toggles, &toggle); }

void ToggleGroup::TurnOthersOff(const Toggle& keep) {
    const std::vector<Toggle*> members = _toggles;
    for (Toggle* toggle : members) {
        // Turning a toggle off does not call back into the group, so this cannot recurse by
        // itself.
        if (toggle != &keep) toggle->SetIsOn(false);
    }
}

}  // namespace platform
