/*
 * Counts frame time from Play until duration is reached; another Play restarts the count from
 * zero.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/GameTime.h"

namespace platform {

void ParticleSystem::Play() {
    _playing = true;
    _time = 0.f;
}

void ParticleSystem::Update() {
    if (!_playing) return;
    _time += Time::deltaTime();
    if (_time >= duration) _playing = false;
}

}  // namespace platform
