#pragma once

#include "platform/engine/Behaviour.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

// Shows an enclosure as locked (grey floor, a padlock) until the player owns its animal. It looks at the
// owned items every frame, so a purchase shows at once wherever it is made.
class EnclosureLook : public platform::Behaviour {
public:
    int enclosureNumber = 0;
    platform::SpriteRenderer* floor = nullptr;
    platform::GameObject* lock = nullptr;

    void Update() override;
    bool IsOwned() const;
};
