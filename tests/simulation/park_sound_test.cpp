#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/CoinThrottle.h"
#include "platform/audio/SoundNames.h"
#include "platform/audio/SoundPlayer.h"
#include "simulation/ParkStats.h"
#include "tests/simulation/ParkWorld.h"

namespace {

using testsupport::ParkWorld;

// Keeps the game time of every coin and each crowd the park reports.
class ParkSoundRecorder : public platform::SoundPlayer {
public:
    explicit ParkSoundRecorder(ParkWorld& world) : _world(world) {}
    void Play(const std::string& name) override {
        if (name == platform::SoundNames::Coin) coins.push_back(_world.now());
    }
    void StopBus(const std::string&) override {}
    void SetCrowd(std::int64_t visitors) override { crowds.push_back(visitors); }

    std::vector<double> coins;
    std::vector<std::int64_t> crowds;

private:
    ParkWorld& _world;
};

class ParkSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ParkStats::Current().Reset();
        auto player = std::make_unique<ParkSoundRecorder>(world);
        sound = player.get();
        platform::SoundPlayer::Install(std::move(player));
    }
    void TearDown() override { platform::SoundPlayer::Install(nullptr); }

    ParkWorld world;
    ParkSoundRecorder* sound = nullptr;
};

TEST_F(ParkSoundTest, TheAmbienceHearsEveryVisitorComeAndGo) {
    world.OpenLanes({1, 0, 0, 0});
    HumanController& first = world.Arrive();
    world.Arrive();
    world.Arrive();
    world.pool().Return(first);
    EXPECT_EQ(sound->crowds, (std::vector<std::int64_t>{1, 2, 3, 2}));
}

// Four lanes under a billing pass take a ticket every fraction of a second; the coins stay a patter.
TEST_F(ParkSoundTest, ACrowdPayingAtEveryLaneRingsAtMostOneCoinPerGap) {
    world.OpenLanes({1, 1, 1, 1});
    world.StartBillingPass();
    for (int i = 0; i < 80; ++i) world.Arrive();
    ASSERT_TRUE(world.RunUntil([] { return ParkStats::Current().visitorsServed == 80; }));
    ASSERT_GE(sound->coins.size(), 2u);
    EXPECT_LT(sound->coins.size(), 80u) << "every ticket rang";
    for (std::size_t i = 1; i < sound->coins.size(); ++i) {
        EXPECT_GE(sound->coins[i] - sound->coins[i - 1], platform::CoinThrottle::Gap - 1e-9) << "coin " << i;
    }
}

TEST_F(ParkSoundTest, ALoneVisitorsTicketRingsItsCoin) {
    world.OpenLanes({1, 0, 0, 0});
    world.Arrive();
    ASSERT_TRUE(world.RunUntil([&] { return ParkStats::Current().visitorsServed == 1; }));
    EXPECT_EQ(sound->coins.size(), 1u);
}

}  // namespace
