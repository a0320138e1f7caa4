#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/ServiceWorker.h"
#include "platform/cloud/SlotStorage.h"
#include "platform/leaderboard/Leaderboard.h"

namespace platform {

// The desktop's leaderboard. With a cloud remote in "cloud.txt", every park saving there keeps its entry in
// the remote's folder "leaderboard/", beside the save slot, so the parks that share a remote are ranked
// together. Without one, the entries go to "leaderboard/" in this user's own data folder (the one the
// environment names, whatever --data-dir says), so every park played on this machine is ranked. A park's id
// is its id in "cloud-state.txt" in its data folder: its cloud writer id, or that of the park whose copy it
// loaded, since the two then play one park.
//
// One bad entry never spoils the board: a file that is not an entry, is too large or cannot be read is
// skipped and logged, and the others are shown.
class DesktopLeaderboard : public Leaderboard {
public:
    static constexpr const char* kFolder = "leaderboard";
    static constexpr const char* kSuffix = ".score";
    static constexpr std::size_t kMaxEntries = 200;         // read at most this many files, in name order
    static constexpr std::size_t kMaxListBytes = 1 << 20;   // the remote's list of the folder

    struct Limits {
        std::chrono::milliseconds connectTimeout{2000};
        std::chrono::milliseconds operationTimeout{6000};  // for all the requests of one call together
    };

    // Without folders: the settings, data and own data folders in use at each call.
    explicit DesktopLeaderboard(std::optional<std::filesystem::path> settingsFolder = std::nullopt,
                                std::optional<std::filesystem::path> dataFolder = std::nullopt,
                                std::optional<std::filesystem::path> localBoardRoot = std::nullopt);

    Limits limits;

    void ReportScore(ScoreEntry entry, std::function<void(std::string problem)> answer) override;
    void LoadScores(std::function<void(LeaderboardPage)> answer) override;

private:
    // What a job needs, taken on the main thread when the call is made.
    struct Context {
        CloudRemote remote;
        std::filesystem::path dataFolder;
        std::filesystem::path localRoot;
        std::chrono::milliseconds connectTimeout;
        std::chrono::milliseconds operationTimeout;
    };
    Context MakeContext() const;

    std::optional<std::filesystem::path> _settingsFolder;
    std::optional<std::filesystem::path> _dataFolder;
    std::optional<std::filesystem::path> _localRoot;
    ServiceWorker _worker;  // last, so it stops before anything its jobs could touch goes away
};

}  // namespace platform
