#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/leaderboard/ScoreEntry.h"

namespace platform {

// What the board holds now, best first.
struct LeaderboardPage {
    bool ok = false;
    std::string reason;  // why the board could not be read, when not ok
    bool cloud = false;  // the parks saving to the cloud remote; otherwise this machine's parks
    std::string ownId;   // this park's id, to find its line
    std::vector<ScoreEntry> entries;
    int skipped = 0;     // entries that could not be read or were not entries
};

// The leaderboard: every park reports its own score and reads the others'. Answers arrive later, on the main
// thread, exactly once each; calls are answered in the order they were made.
class Leaderboard {
public:
    virtual ~Leaderboard() = default;

    // Writes this park's entry; the service sets its id. `answer` gets nothing on success, else why not.
    virtual void ReportScore(ScoreEntry entry, std::function<void(std::string problem)> answer) = 0;
    virtual void LoadScores(std::function<void(LeaderboardPage)> answer) = 0;

    static Leaderboard& Current();
    // An empty pointer puts the desktop service back.
    static void Install(std::unique_ptr<Leaderboard> service);
};

}  // namespace platform
