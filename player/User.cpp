#include "player/User.h"

// Lane 1 is open at level 1; the other three wait to be opened.
platform::ReactiveDictionary<int32_t, int32_t> User::StartingLanes() {
    platform::ReactiveDictionary<int32_t, int32_t> lanes;
    lanes.Add(1, 1);
    for (int32_t lane = 2; lane <= 4; ++lane) lanes.Add(lane, 0);
    return lanes;
}
