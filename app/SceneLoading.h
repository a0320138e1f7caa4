#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Slider.h"

// The loading scene's controller: loads the scene named in the game document as the only scene, showing the
// load's progress on its bar.
class SceneLoading : public platform::Behaviour {
public:
    platform::Slider _progress;

    void Start() override;

private:
    platform::Routine CoLoadScene();
};
