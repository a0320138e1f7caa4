#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace platform {
class GameObject;
class ParkLabel;
class SpriteRenderer;
}  // namespace platform

// Shows an enclosure as locked (an empty lot with a sign giving the animal's price) until the player owns its
// animal, then as the animal's habitat. It looks at the
// owned items every frame, so a purchase shows at once wherever it is made.
class EnclosureLook : public platform::Behaviour {
public:
    int enclosureNumber = 0;
    std::string habitat;  // the owned floor's picture
    platform::SpriteRenderer* floor = nullptr;
    platform::GameObject* lock = nullptr;
    platform::ParkLabel* price = nullptr;  // on the sign

    void Update() override;
    bool IsOwned() const;

private:
    void ShowPrice();
};
