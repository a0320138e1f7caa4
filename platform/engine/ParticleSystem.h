#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/art/Sprite.h"

namespace platform {

// A one-shot burst of sparkles at its object. It plays for `duration` seconds of game time after Play; the
// front-end draws it while it plays.
class ParticleSystem : public CopyableBehaviour<ParticleSystem> {
public:
    float duration = 1.f;  // the effect's main duration, seconds
    Sprite sprite;         // the picture of one sparkle

    void Play();
    bool isPlaying() const { return _playing; }
    float time() const { return _time; }  // seconds since the last Play

    void Update() override;

private:
    bool _playing = false;
    float _time = 0.f;
};

}  // namespace platform
