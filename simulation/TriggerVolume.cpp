#include "simulation/TriggerVolume.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"

bool TriggerVolume::Contains(platform::Vector3 point) const { return Holds(transform().position(), point); }

bool TriggerVolume::Holds(platform::Vector3 middle, platform::Vector3 point) const {
    return std::abs(point.x - middle.x) <= size.x / 2.f && std::abs(point.z - middle.z) <= size.z / 2.f;
}

// Runs every frame for every lane, so the lists are kept and refilled rather than made anew; the box's own
// place is worked out once for the whole crowd (nothing moves while the walkers are looked at), and the
// walkers' places once for all the lanes.
void TriggerVolume::Update() {
    _seen.clear();
    const platform::Vector3 middle = transform().position();
    for (const auto& walker : platform::NavMeshAgent::WalkingPlaces()) {
        if (!Holds(middle, {walker.x, 0.f, walker.z})) continue;
        platform::GameObject& object = walker.agent->gameObject();
        _seen.push_back({&object, object.LifeToken()});
    }
    // Compared before announcing: a subscriber may move walkers or switch them off.
    _entering.clear();
    for (const Inside& inside : _seen) {
        const bool wasInside = std::any_of(_inside.begin(), _inside.end(), [&](const Inside& before) {
            return before.object == inside.object && !before.alive.expired();
        });
        if (!wasInside) _entering.push_back(inside.object);
    }
    std::swap(_inside, _seen);
    for (platform::GameObject* object : _entering) _entered.OnNext(object);
}
