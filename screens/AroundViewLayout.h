#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "screens/aroundviewUI.h"

// Builds the around view "aroundview": a full-canvas screen with the close button in the top right corner
// and the capture button at the bottom, and its switched-off "Action Camera" at the root of `scene`. The
// front-end draws the park through that camera while it is on. Its Init is left to the scene's controller.
struct AroundViewLayout {
    static aroundviewUI& Create(platform::Engine& engine, platform::Transform* canvas, platform::Scene& scene);
};
