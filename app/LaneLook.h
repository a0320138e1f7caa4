#pragma once

#include "platform/engine/Behaviour.h"

namespace platform {
class GameObject;
}

// A lane shows its cashier only while it is open (a lane object is on the open lanes' layer then).
class LaneLook : public platform::Behaviour {
public:
    static constexpr int kOpenLaneLayer = 10;
    platform::GameObject* cashier = nullptr;

    void Update() override;
};
