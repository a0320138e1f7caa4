#pragma once

#include <cstdint>
#include <optional>

// What a screen tells of a price the player looks at: how much is missing, when the park's real takings
// will have paid it, and what an upgrade adds per minute for its price.
namespace PurchaseHints {

// What the balance lacks of the price; 0 when it can be paid.
double Missing(double price, double balance);
// Seconds until the balance reaches the price at `earnedPerMinute`: 0 when it can be paid now, nothing when
// the park takes nothing (it never will by waiting).
std::optional<double> SecondsUntilAffordable(double price, double balance, double earnedPerMinute);

// Gold per minute the next level of an animal of base price `initcost` at `level` adds to the income.
double AnimalGoldGain(int32_t initcost, int32_t level);
// Visitors per minute a lane of `level` serves more at the next level (most levels add none); opening a
// closed lane (level 0) adds all it serves at level 1.
double LaneVisitorsGain(int32_t level);
// Visitors per minute the buses bring, with a bus of size level `size` every `waitSeconds`.
double BusVisitorsPerMinute(int32_t size, double waitSeconds);

}  // namespace PurchaseHints
