#pragma once

#include <optional>

#include "platform/engine/ObjectPool.h"
#include "simulation/HumanController.h"
#include "simulation/ParkPoints.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The visitors not in the park. A rented visitor steps out at the bus stop and heads for a lane; a returned
// one is put to sleep and forgets its round. There is no upper bound.
class HumanObjectPool : public platform::ObjectPool<HumanController> {
public:
    HumanObjectPool(platform::Transform* parentTr, platform::GameObject* humanTemplate);

    platform::Transform* parentTr;
    platform::GameObject* humanTemplate;

protected:
    HumanController* CreateInstance() override;
    void OnBeforeRent(HumanController& instance) override;
    void OnBeforeReturn(HumanController& instance) override;

private:
    std::optional<ParkPoints> _points;  // the scene's, found for the first visitor made
};
