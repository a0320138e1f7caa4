#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/Behaviour.h"
#include "platform/art/Color.h"
#include "platform/art/Sprite.h"

namespace platform {

// An image widget. A fill amount below 1 draws only that share of the picture (gauges and timers).
class Picture : public CopyableBehaviour<Picture> {
public:
    Sprite sprite;
    Color color = Color::White();

    float fillAmount() const { return _fillAmount; }
    // Kept within 0 to 1; a value that is not a number counts as empty.
    void SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

private:
    float _fillAmount = 1.f;
};

}  // namespace platform
