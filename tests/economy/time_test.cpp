/*
 * Checks the conversion of milliseconds since 1970 into UTC calendar time, and that the current
 * time is read from the platform clock, which tests can pin and advance.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "economy/TimeZoneUtility.h"
#include "platform/engine/Clock.h"

namespace {

using namespace std::chrono;

TEST(TimeZoneUtility, ZeroIsTheEpochAndLongPast) {
    const auto epoch = TimeZoneUtility::GetMilliTimeToUtc(0);
    EXPECT_EQ(epoch, sys_days{1970y / January / 1});
    EXPECT_LT(epoch, TimeZoneUtility::GetMilliTimeToUtc(TimeZoneUtility::GetNowMilliTime()));
}

struct MomentCase {
    int64_t sinceEpoch;
    year_month_day date;
    hours hour;
    minutes minute;
    seconds second;
    milliseconds millisecond;
};

class MomentToCalendar : public ::testing::TestWithParam<MomentCase> {};

TEST_P(MomentToCalendar, GivesTheUtcDateAndTime) {
    const auto& moment = GetParam();
    const auto utc = TimeZoneUtility::GetMilliTimeToUtc(moment.sinceEpoch);
    // Rounding must go down, not toward zero. For -1 the day becomes 31 December 1969 and the
    // remainder 23:59:59.999; cutting toward zero would give 1 January 1970 and a negative time of
    // day.
    const auto day = floor<days>(utc);
    const hh_mm_ss clock{utc - day};
    EXPECT_EQ(year_month_day{day}, moment.date);
    EXPECT_EQ(clock.hours(), moment.hour);
    EXPECT_EQ(clock.minutes(), moment.minute);
    EXPECT_EQ(clock.seconds(), moment.second);
    EXPECT_EQ(clock.subseconds(), moment.millisecond);
}

INSTANTIATE_TEST_SUITE_P(
    KnownMoments, MomentToCalendar,
    ::testing::Values(MomentCase{1'700'000'000'123, 2023y / November / 14, 22h, 13min, 20s, 123ms},
                      MomentCase{1'709'251'199'999, 2024y / February / 29, 23h, 59min, 59s, 999ms},
                      MomentCase{-1, 1969y / December / 31, 23h, 59min, 59s, 999ms}));

class PinnedClock : public ::testing::Test {
protected:
    // The pin belongs to the whole process, so it is released even when a test ends early, before
    // its own Unpin.
    void TearDown() override { platform::Clock::Unpin(); }
};

TEST_F(PinnedClock, NowFollowsThePinnedClock) {
    platform::Clock::Pin(1'700'000'000'000);
    EXPECT_EQ(TimeZoneUtility::GetNowMilliTime(), 1'700'000'000'000);
    platform::Clock::Advance(1'500);
    EXPECT_EQ(TimeZoneUtility::GetNowMilliTime(), 1'700'000'001'500);
    platform::Clock::Unpin();
    // Once unpinned, the clock gives real time again, which is later than the pinned moment in
    // November 2023.
    EXPECT_GT(TimeZoneUtility::GetNowMilliTime(), 1'700'000'001'500);
}

}  // namespace
