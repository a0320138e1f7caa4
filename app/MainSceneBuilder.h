#pragma once

#include "platform/engine/Scene.h"

// Builds the main scene: its controller and screens, and the park from its layout with the lanes, the
// enclosures, the bus and the visitor template.
void BuildMainScene(platform::Scene& scene);
