#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"

// A speech bubble over a visitor, kept turned like the scene's main camera. While that camera's object is
// switched off (or gone) the bubble keeps its last turn.
class Emoji : public platform::CopyableBehaviour<Emoji> {
public:
    platform::Camera* mainCamera = nullptr;  // the scene's main camera, taken at start

    void Start() override;
    void Update() override;

private:
    std::weak_ptr<const bool> _cameraAlive;  // the camera may go before the visitor it is shown over
};
