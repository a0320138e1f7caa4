#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/ParkPurchases.h"
#include "simulation/ParkEarnings.h"

// How the simulated player plays: for how many days, in which sessions, buying by which strategy.
struct BalanceSettings {
    enum class Strategy { Greedy, Cheapest, Saver };

    int days = 7;
    Strategy strategy = Strategy::Greedy;
    int sessionsPerDay = 4;
    double sessionMinutes = 15.0;
    bool ads = false;                      // every rewarded advertisement offered is watched
    int64_t start = 1798963200000;         // 2027-01-04T08:00:00Z: the first session's start
};

// One purchase of the simulated player.
struct PacingRow {
    double playedMinutes = 0.0;  // minutes of play before it, over all sessions
    double day = 0.0;            // real time since the first session began, in days
    Purchase purchase;
    std::string what;
    int32_t level = 0;        // the level it reached (1 for an animal just bought or a lane just opened)
    double price = 0.0;
    double shownPerMinute = 0.0;   // the HUD's income per minute after it
    double earnedPerMinute = 0.0;  // what the tickets really bring per minute after it
};

// One session: what it earned and what waited for the player when it began.
struct SessionRecord {
    double day = 0.0;  // its start, in days since the first session began
    double minutes = 0.0;
    double shownPerMinute = 0.0;  // the HUD's figure at its end
    double liveGold = 0.0;        // tickets while playing
    double offlineGold = 0.0;     // the offline earnings collected at its start
    double fieldShopGold = 0.0;   // the field shops' takings collected at its start
};

struct PacingResult {
    std::vector<PacingRow> purchases;
    std::vector<SessionRecord> sessions;
    double finalGold = 0.0;
    int32_t diamonds = 0;
    double newParkShownPerMinute = 0.0;   // the HUD's figure for a new park
    double newParkEarnedPerMinute = 0.0;  // what a new park's tickets bring
};

// The next purchase `strategy` wants now, or nothing when the park offers none. greedy: the most gold per
// minute gained per gold spent (the cheaper on a tie); cheapest: the lowest price; saver: the next animal
// not owned yet, and greedy once every animal is owned.
std::optional<Purchase> ChoosePurchase(BalanceSettings::Strategy strategy, const ParkEarnings& park);

// Plays a new park over the settings' days on the real rules (the tables, the formulas, offline earnings and
// their cap, attendance and the daily reset, the field shops and double gold when ads are watched), jumping
// from one purchase to the next. Starts from a new player's record in DataManager and leaves its own there;
// saves go to the save controller's open file, so open one that may be thrown away.
PacingResult PlayPacing(const BalanceSettings& settings, const ParkEarnings& park);

// Puts a new player's wealth and park levels into the record (gold, diamonds, items, lanes, buses, timers).
void ResetToNewPark();
