#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Slider.h"

namespace SceneStartUI {

// The start screen: its progress bar fills as the start-up stages report.
class mainUI : public platform::Behaviour {
public:
    platform::Slider slider;
};

}  // namespace SceneStartUI
