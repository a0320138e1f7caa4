#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace platform {
class GameObject;
}

// A box on the ground around its object that tells when a walker (an object with a navigation agent)
// steps into it. Only the ground axes count, so a walker of any height is caught.
class TriggerVolume : public platform::CopyableBehaviour<TriggerVolume> {
public:
    platform::Vector3 size{4.f, 4.f, 4.f};

    TriggerVolume() = default;
    TriggerVolume(const TriggerVolume& other)
        : platform::CopyableBehaviour<TriggerVolume>(other), size(other.size) {}

    // Each walker once per entry; it must leave (or be switched off) before it can enter again.
    platform::Observable<platform::GameObject*> ObserveTriggerEnter() const {
        return _entered.AsObservable();
    }

    void Update() override;
    // Whether a point lies in the box (ground axes only).
    bool Contains(platform::Vector3 point) const;

private:
    bool Holds(platform::Vector3 middle, platform::Vector3 point) const;

    struct Inside {
        platform::GameObject* object;
        std::weak_ptr<const bool> alive;
    };
    std::vector<Inside> _inside;
    std::vector<Inside> _seen;                   // this frame's walkers inside; scratch
    std::vector<platform::GameObject*> _entering;  // this frame's newcomers; scratch
    platform::Subject<platform::GameObject*> _entered;
};
