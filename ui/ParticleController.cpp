/*
 * Adds up game time frame by frame and, once it passes the effect's duration, runs the callback
 * and destroys the object.
 */
#include "ui/ParticleController.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"

void ParticleController::Init() { ps = gameObject().GetComponent<platform::ParticleSystem>(); }

void ParticleController::Play(std::function<void()> onComplete) {
    if (ps == nullptr) Init();
    complete = std::move(onComplete);
    if (ps != nullptr) ps->Play();
}

void ParticleController::Update() {
    if (ps == nullptr) return;
    time += platform::Time::deltaTime();
    // With a duration of 2, a total of exactly 2 still waits; only a larger one ends the effect.
    if (ps->duration >= time) return;
    // Moved out first: the callback may store a new one while it runs.
    if (auto callback = std::exchange(complete, nullptr)) callback();
    gameObject().engine().Destroy(gameObject());
}
