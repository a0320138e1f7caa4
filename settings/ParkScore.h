#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/leaderboard/ScoreEntry.h"

// This park's line on the leaderboard. The score is the park's income per minute (what the HUD shows beside
// the gold): it grows with every animal, level and upgrade, and hoarding gold or a double-gold period does not
// raise it, so it ranks how strong a park is rather than how long it was left running.
class ParkScore {
public:
    static constexpr std::size_t kNameLimit = 20;  // characters of a name shown on the board

    // The park's name, its income per minute now and this moment.
    static platform::ScoreEntry Now();
    // Writes the park's entry to the board; `done` (may be empty) gets the problem, empty on success.
    static void Report(std::function<void(std::string problem)> done = {});
    // Reports the score after every cloud save that reached the slot, while `owner` lives.
    static void ReportAfterCloudSaves(platform::GameObject& owner);
    // A name from the board as it may be drawn: no control characters, at most kNameLimit characters, and
    // empty when it is not text at all (the screen shows its "unnamed" text then).
    static std::string ShownName(std::string_view name);
};
