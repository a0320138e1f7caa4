#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>

#include "platform/cloud/CloudState.h"
#include "tests/support/TempDir.h"

namespace {

// The saves' worker and the leaderboard's worker open the cloud state at the same moment on a park that has
// none yet: both must come away with one writer id, the one the file keeps.
TEST(CloudStateTest, TwoWorkersOpeningAFreshStateAtOnceShareOneWriterId) {
    for (int round = 0; round < 50; ++round) {
        testsupport::TempDir data;
        std::latch start{2};
        std::string first;
        std::string second;
        std::thread saves([&] {
            start.arrive_and_wait();
            first = platform::CloudState::Load(data.path()).writer;
        });
        std::thread board([&] {
            start.arrive_and_wait();
            second = platform::CloudState::Load(data.path()).writer;
        });
        saves.join();
        board.join();
        ASSERT_FALSE(first.empty());
        ASSERT_EQ(first, second) << "round " << round;
        ASSERT_EQ(platform::CloudState::Load(data.path()).writer, first) << "the file keeps the id drawn";
    }
}

}  // namespace
