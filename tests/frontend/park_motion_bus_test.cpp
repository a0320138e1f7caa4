#include <gtest/gtest.h>

#include <cstring>

#include "app/ParkArt.h"
#include "frontend/ParkMotion.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "simulation/RespawnController.h"

namespace {

using platform::Vector3;

// The park's bus as the main scene fits it: a bus object with its small look, sent from its parking place to
// the stop (the spawner's place).
struct BusAtTheStop : ::testing::Test {
    platform::Engine engine;
    const Vector3 stop{-170.f, 0.f, 420.f};
    platform::GameObject& spawner = engine.CreateGameObject("ArrivalPoint");
    platform::GameObject& bus = engine.CreateGameObject("Bus");
    platform::GameObject& look = engine.CreateGameObject("smallcar", &bus.transform());
    platform::SpriteRenderer& picture = look.AddComponent<platform::SpriteRenderer>();
    frontend::ParkMotion motion;

    void SetUp() override {
        spawner.transform().SetPosition(stop);
        spawner.AddComponent<RespawnController>().boat = &bus;
        bus.transform().SetPosition(RespawnController::kParkedBus);
        picture.sprite = {"bus", 1};
        picture.size = {22.f, 22.f, 22.f};
    }

    // The bus's picture as drawn at `time` with the park's bus at `at`.
    frontend::ParkMotion::Drawn At(Vector3 at, double time) {
        bus.transform().SetPosition(at);
        motion.Prepare(engine, time, {1.f, 0.f, 0.f});
        return motion.Pose(picture, at, {});
    }
};

// It drives in shut, opens its door at the stop while the visitors step out, and shuts it to drive off.
TEST_F(BusAtTheStop, TheBusIsDrawnWithItsDoorOpenOnlyWhileItHaltsAtTheStop) {
    const Vector3 halfway = Vector3::Lerp(RespawnController::kParkedBus, stop, 0.5f);
    EXPECT_EQ(At(halfway, 1.0).instead, nullptr) << "on its way in";
    const auto halted = At(RespawnController::kParkedBus, 2.0);  // the park parks it again on arrival
    ASSERT_NE(halted.instead, nullptr);
    EXPECT_STREQ(halted.instead, ParkArt::kOpenBus);
    EXPECT_NEAR(halted.foot.x, stop.x, 1e-3f) << "at the stop";
    EXPECT_NEAR(halted.foot.z, stop.z, 1e-3f);
    EXPECT_NE(At(RespawnController::kParkedBus, 2.0 + 1.0).instead, nullptr) << "still letting visitors out";
    const auto leaving = At(RespawnController::kParkedBus, 2.0 + 2.0);
    EXPECT_EQ(leaving.instead, nullptr) << "the door shuts as it pulls away";
    EXPECT_GT(leaving.foot.x, stop.x);
}

}  // namespace
