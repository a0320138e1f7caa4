#pragma once

#include <cstdint>

#include "platform/reactive/ReactiveProperty.h"
#include "player/ESaveType.h"

// The wall clock as the timed rewards read it. A player may set the clock back or far ahead; a reward never
// turns negative for it, and a period never runs longer than it could have been bought for.
namespace RewardClock {

// UTC milliseconds now.
int64_t Now();
// Milliseconds from now to `end`, never negative.
int64_t Remaining(int64_t end);
// Seconds from `since` to now, never negative (a moment in the future, after the clock was set back, counts
// as just now).
double SecondsSince(int64_t since);
// Brings a stored end back to at most `longest` milliseconds ahead of now and saves `group` when it had to:
// a clock set back would otherwise stretch the period by as much.
void HoldWithin(platform::ReactiveProperty<int64_t>& end, int64_t longest, ESaveType group);

}  // namespace RewardClock
