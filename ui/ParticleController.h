#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ParticleSystem.h"

// Plays the particle effect of its object once, then calls back and removes the object. Callers attach it and
// call Play in the same frame: the effect's time counts from the controller's first frame.
class ParticleController : public platform::Behaviour {
public:
    platform::ParticleSystem* ps = nullptr;
    float time = 0.f;  // seconds since the controller began running
    std::function<void()> complete;

    void Init();
    void Play(std::function<void()> onComplete);
    void Update() override;
};
