#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/audio/AmbienceMix.h"
#include "platform/audio/CoinThrottle.h"

namespace {

using platform::AmbienceMix;
using platform::CoinThrottle;

struct CrowdCase {
    std::int64_t visitors;
    float crowd;
    float birds;
};

TEST(AmbienceMix, TheMurmurRisesWithTheVisitorsAndHalfDrownsTheBirds) {
    const std::vector<CrowdCase> cases = {
        {0, 0.f, 1.f},       {-5, 0.f, 1.f},        {1, 0.0912f, 0.954f}, {10, 0.315f, 0.842f},
        {100, 0.607f, 0.696f}, {2000, 1.f, 0.5f}, {50'000, 1.f, 0.5f},
        {std::numeric_limits<std::int64_t>::max(), 1.f, 0.5f},
    };
    for (const auto& crowdCase : cases) {
        SCOPED_TRACE(crowdCase.visitors);
        const auto mix = AmbienceMix::For(crowdCase.visitors);
        EXPECT_NEAR(mix.crowd, crowdCase.crowd, 1e-3f);
        EXPECT_NEAR(mix.birds, crowdCase.birds, 1e-3f);
    }
}

TEST(AmbienceMix, EveryMoreVisitorIsAsLoudOrLouder) {
    float previous = -1.f;
    for (std::int64_t visitors = 0; visitors <= AmbienceMix::FullCrowd + 10; ++visitors) {
        const float crowd = AmbienceMix::For(visitors).crowd;
        ASSERT_GE(crowd, previous) << visitors;
        ASSERT_LE(crowd, 1.f) << visitors;
        previous = crowd;
    }
}

TEST(CoinThrottle, OneTicketRingsAndACrowdRingsOncePerGap) {
    CoinThrottle throttle;
    EXPECT_TRUE(throttle.Ring(10.0));
    EXPECT_FALSE(throttle.Ring(10.0)) << "two lanes paid on the same frame";
    EXPECT_FALSE(throttle.Ring(10.0 + CoinThrottle::Gap / 2));
    EXPECT_TRUE(throttle.Ring(10.0 + CoinThrottle::Gap));

    // A crowd paying a ticket every 1/64 s for ten seconds: the first ticket 0.3 s or more after the last
    // coin is each 20th.
    CoinThrottle crowd;
    int rung = 0;
    for (int ticket = 0; ticket < 640; ++ticket) rung += crowd.Ring(ticket / 64.0) ? 1 : 0;
    EXPECT_EQ(rung, 32);
}

TEST(CoinThrottle, TicketsFarApartAllRingAndAClockStartedAgainRingsAtOnce) {
    CoinThrottle throttle;
    for (double at : {0.0, 1.0, 2.5, 60.0}) EXPECT_TRUE(throttle.Ring(at)) << at;
    EXPECT_TRUE(throttle.Ring(0.1)) << "a new game clock begins again near zero";
    EXPECT_FALSE(throttle.Ring(0.2));
}

}  // namespace
