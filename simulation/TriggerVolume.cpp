#include "simulation/TriggerVolume.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"

bool TriggerVolume::Contains(platform::Vector3 point) const {
    const platform::Vector3 middle = transform().position();
    return std::abs(point.x - middle.x) <= size.x / 2.f && std::abs(point.z - middle.z) <= size.z / 2.f;
}

void TriggerVolume::Update() {
    std::vector<Inside> now;
    for (platform::NavMeshAgent* walker : platform::NavMeshAgent::Walking()) {
        platform::GameObject& object = walker->gameObject();
        if (!Contains(object.transform().position())) continue;
        now.push_back({&object, object.LifeToken()});
    }
    // Compared before announcing: a subscriber may move walkers or switch them off.
    std::vector<platform::GameObject*> entered;
    for (const Inside& inside : now) {
        const bool wasInside = std::any_of(_inside.begin(), _inside.end(), [&](const Inside& before) {
            return before.object == inside.object && !before.alive.expired();
        });
        if (!wasInside) entered.push_back(inside.object);
    }
    _inside = std::move(now);
    for (platform::GameObject* object : entered) _entered.OnNext(object);
}
