#pragma once

#include "platform/engine/Engine.h"
#include "screens/zooinfoUI.h"

// Builds the enclosure screen "zooinfo" on the reference canvas: the animal's picture at the top of the
// panel, its level with the bar towards the next bonus, the income line, the bonus title and text, and the
// around-view and buy buttons along the bottom. Its Init is left to the scene's controller.
struct ZooInfoLayout {
    static zooinfoUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
