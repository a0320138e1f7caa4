/*
 * Plays particle effects in a stepped engine and checks when ParticleController calls back and
 * removes its object. The controller adds up frame time from its first frame and acts in the first
 * frame where that time is greater than the particle system's duration. Tests keep a life token
 * instead of touching the object afterwards, because the object is destroyed by then.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "ui/ParticleController.h"

namespace {

// Frames of a quarter second, which add up exactly, so "more than 2 seconds" falls on a known frame.
struct ParticleEffects : ::testing::Test {
    platform::Engine engine;
    int calls = 0;

    void SetUp() override { engine.time().fixedStep = 0.25; }

    platform::GameObject& Effect(float duration) {
        platform::GameObject& object = engine.CreateGameObject("showanimal");
        object.AddComponent<platform::ParticleSystem>().duration = duration;
        return object;
    }

    // Counts an object as dead both when its token has expired and when the token still exists but
    // holds false.
    static bool Alive(const std::weak_ptr<const bool>& token) {
        const auto alive = token.lock();
        return alive && *alive;
    }
};

TEST_F(ParticleEffects, ATwoSecondEffectCallsBackInTheFirstFramePastTwoSecondsThenGoes) {
    platform::GameObject& object = Effect(2.f);
    const auto token = object.LifeToken();
    auto& controller = object.AddComponent<ParticleController>();
    controller.Play([&] { ++calls; });
    EXPECT_TRUE(object.GetComponent<platform::ParticleSystem>()->isPlaying());

    // Eight frames of 0.25 make exactly 2.0, which is not greater than the duration; the ninth
    // makes 2.25.
    for (int frame = 0; frame < 8; ++frame) engine.Step();
    EXPECT_FLOAT_EQ(controller.time, 2.f);
    EXPECT_EQ(calls, 0) << "exactly 2 seconds is not past the duration";
    EXPECT_TRUE(Alive(token));

    engine.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(token.expired()) << "the effect's object is gone at the end of that frame";
}

TEST_F(ParticleEffects, TheTimeCountsFromTheControllersFirstFrameOnceItHasItsParticles) {
    platform::GameObject& object = Effect(2.f);
    const auto token = object.LifeToken();
    auto& controller = object.AddComponent<ParticleController>();
    controller.Init();
    // Five frames give 1.25 seconds before Play. Three more reach 2.0, still not past the
    // duration, and the fourth reaches 2.25.
    for (int frame = 0; frame < 5; ++frame) engine.Step();
    controller.Play([&] { ++calls; });
    for (int frame = 0; frame < 3; ++frame) engine.Step();
    EXPECT_EQ(calls, 0);
    engine.Step();
    EXPECT_EQ(calls, 1) << "2.25 seconds since it began running, only one since Play";
    EXPECT_TRUE(token.expired());
}

TEST_F(ParticleEffects, AnEffectWithoutACallbackStillGoesAndOneWithoutParticlesNeverDoes) {
    platform::GameObject& plain = Effect(0.5f);
    const auto plainToken = plain.LifeToken();
    plain.AddComponent<ParticleController>().Play(nullptr);
    platform::GameObject& empty = engine.CreateGameObject("empty");
    auto& idle = empty.AddComponent<ParticleController>();
    idle.Play([&] { ++calls; });
    // Far longer than the half second effect needs. The object without a particle system never
    // starts its clock, so it neither calls back nor goes.
    engine.Run(5.0);
    EXPECT_TRUE(plainToken.expired());
    EXPECT_EQ(idle.time, 0.f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(empty.IsDestroyed());
}

}  // namespace
