#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Picture.h"

// The frame of the minimap: a rectangular border, or a circular mask with a round border.
class Minimap : public platform::Behaviour {
public:
    bool Round = false;
    platform::Picture* mRectBorder = nullptr;   // the picture on the minimap object itself
    platform::Picture* mMapMask = nullptr;      // the picture of the child "MinimapMask"
    platform::Picture* mRoundBorder = nullptr;  // the picture of the child "MinimapBorder"

    // The scene's builder sets Round; the look follows it when the minimap first runs.
    void Start() override;
    // Takes the three pictures and switches on the ones of the chosen look, the others off.
    void ApplySettings();
};
