/*
 * Clamps differences to the current time, so callers can use the results without testing for a
 * clock that moved.
 */
#include "rewards/RewardClock.h"

#include <algorithm>

#include "economy/TimeZoneUtility.h"
#include "player/SaveLoadController.h"

namespace RewardClock {

int64_t Now() { return TimeZoneUtility::GetNowMilliTime(); }

int64_t Remaining(int64_t end) { return std::max<int64_t>(0, end - Now()); }

double SecondsSince(int64_t since) { return static_cast<double>(std::max<int64_t>(0, Now() - since)) / 1000.0; }

void HoldWithin(platform::ReactiveProperty<int64_t>& end, int64_t longest, ESaveType group) {
    const int64_t latest = Now() + longest;
    // An end within the limit is neither written nor saved, so calling this repeatedly is cheap.
    if (end.Value() <= latest) return;
    end.SetValue(latest);
    Singleton<SaveLoadController>::Instance().SavePlayer(group);
}

}  // namespace RewardClock
