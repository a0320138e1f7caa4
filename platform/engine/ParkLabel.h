#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/art/Color.h"

namespace platform {

// A short text standing in the park at its object's place (a price on a sign), `height` world units tall and
// centred on it. The front-end draws it above the park's pictures, in the screens' font.
class ParkLabel : public CopyableBehaviour<ParkLabel> {
public:
    std::string text;
    float height = 4.f;
    Color color{60, 40, 20, 255};
};

}  // namespace platform
