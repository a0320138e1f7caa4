#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/savefile/SaveFileCodec.h"
#include "player/SaveLoadController.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Starts the real program with `arguments`, its output going to the two files.
pid_t Start(const std::vector<std::string>& arguments, const fs::path& out, const fs::path& err) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    std::vector<std::string> all{TUSKARA_PROGRAM};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, TUSKARA_PROGRAM, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return spawned == 0 ? pid : -1;
}

int Finish(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One whole progress line of the killed run: the park's gold and income, and how far its save's writes lagged
// (game seconds; none when nothing was stored yet or nothing waited).
struct Progress {
    double played = 0;
    double gold = 0;
    double goldPerSecond = 0;
    std::optional<double> storedAge;
    std::optional<double> unsavedAge;
    bool writing = false;
};

std::optional<double> Age(const nlohmann::json& value) {
    return value.is_null() ? std::nullopt : std::optional<double>(value.get<double>());
}

std::vector<Progress> ProgressLines(const std::string& out) {
    std::vector<Progress> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);) {
        if (text.eof()) break;  // cut off by the kill
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.contains("save")) continue;
        const auto& save = json.at("save");
        lines.push_back({json.at("gameSeconds").get<double>(), json.at("gold").get<double>(),
                         json.at("goldPerMinute").get<double>() / 60.0, Age(save.at("storedAge")),
                         Age(save.at("unsavedAge")), save.at("writing").get<bool>()});
    }
    return lines;
}

// The gold the park held at the latest line no later than `moment`, if any line was that early.
std::optional<double> GoldBy(const std::vector<Progress>& lines, double moment) {
    std::optional<double> gold;
    for (const Progress& line : lines)
        if (line.played <= moment) gold = line.gold;
    return gold;
}

std::vector<std::string> NamesWith(const fs::path& folder, const std::string& part) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(part) != std::string::npos) names.push_back(name);
    }
    return names;
}

// Kills the real program at random moments of a long headless run, over and over on the same park. After
// every kill the save file must be whole and load without anything set aside or reset, the next start must
// leave no temporary file, and no write is lost: the file holds at least what the newest write the park saw
// finish held, and a change never waited longer than the write delay without a write being under way. A
// headless run passes game seconds a thousand times faster than the clock, so how many game seconds of
// income a kill costs depends on how long the disk takes; the test bounds only what does not, and prints
// the income lost (docs/benchmarks.md quotes the figures).
TEST(SaveCrash, KilledAtRandomMomentsTheParkIsNeverLostAndLosesOnlySecondsOfIncome) {
    constexpr int kTrials = 40;
    constexpr auto kTimeBound = std::chrono::seconds(75);  // fewer trials on a slow build, never a slow suite
    // Tick notices a change at the frame after it and starts the write once the delay is over.
    constexpr double kLongestWait = SaveLoadController::kSyncDelaySeconds + 2.0 / 60.0 + 1e-6;
    testsupport::TempDir scratch;
    testsupport::TempDir data;
    const fs::path save = data.path() / "myfile.es3";
    const fs::path out = scratch.path() / "out.txt";
    const fs::path err = scratch.path() / "err.txt";
    const std::vector<std::string> common{"--headless", "--login",   "guest", "--now", "2026-12-22T09:30:00Z",
                                          "--data-dir", data.path().string()};
    std::vector<std::string> verify = common;
    verify.insert(verify.end(), {"--seconds", "1"});

    // The kills fall anywhere from the start-up to well into the park, however fast this build runs (a
    // sanitizer build starts several times slower): up to three times what a whole short run takes.
    const auto warmStart = std::chrono::steady_clock::now();
    ASSERT_EQ(Finish(Start(verify, out, err)), 0) << ReadAll(err);
    const auto shortRun = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - warmStart);
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> killAfterMs(5, std::max(400, 3 * static_cast<int>(shortRun.count())));
    const auto deadline = std::chrono::steady_clock::now() + kTimeBound;

    std::vector<double> lostSeconds;
    int trials = 0;
    int storedDuringPlay = 0;  // trials whose park had finished a write of a moment well into play
    double longestWait = 0;
    for (int trial = 0; trial < kTrials && std::chrono::steady_clock::now() < deadline; ++trial, ++trials) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        std::vector<std::string> run = common;
        for (const char* flag : {"--seconds", "1000000", "--report-every", "0.25", "--seed"}) run.emplace_back(flag);
        run.push_back(std::to_string(trial + 1));
        const pid_t pid = Start(run, out, err);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        kill(pid, SIGKILL);
        Finish(pid);

        // The run before saved the park, so a kill at any moment must leave a whole file in its place.
        ASSERT_TRUE(fs::exists(save));
        const auto decoded = platform::SaveFileCodec::Decode(ReadAll(save));
        ASSERT_TRUE(decoded.contents) << decoded.error;
        EXPECT_TRUE(decoded.unreadable.empty());
        const auto* gold = decoded.contents->find("gold");
        const auto lines = ProgressLines(ReadAll(out));
        double waited = 0;
        for (const Progress& line : lines)
            if (!line.writing && line.unsavedAge) waited = std::max(waited, *line.unsavedAge);
        EXPECT_LE(waited, kLongestWait) << "a change waited with no write under way";
        longestWait = std::max(longestWait, waited);
        if (!lines.empty()) {
            const Progress& last = lines.back();
            const double stored = gold != nullptr ? std::get<double>(*gold) : 0.0;  // a park's gold is never 0 here
            if (last.storedAge) {
                const double storedFrom = last.played - *last.storedAge;
                if (const auto held = GoldBy(lines, storedFrom)) {
                    EXPECT_GE(stored, *held) << "a finished write was lost";
                }
                if (storedFrom > 1.0) ++storedDuringPlay;
            }
            lostSeconds.push_back(last.gold > stored ? (last.gold - stored) / last.goldPerSecond : 0.0);
        }

        const pid_t check = Start(verify, out, err);
        ASSERT_EQ(Finish(check), 0) << ReadAll(err);
        const std::string told = ReadAll(err);
        EXPECT_EQ(told.find("could not be used"), std::string::npos) << told;
        EXPECT_EQ(told.find("was reset"), std::string::npos) << told;
        EXPECT_TRUE(NamesWith(data.path(), ".tmp-").empty());
        EXPECT_TRUE(NamesWith(data.path(), ".broken-").empty());
    }

    ASSERT_FALSE(lostSeconds.empty());
    EXPECT_GT(storedDuringPlay, 0) << "no kill came after a write made during play";
    std::sort(lostSeconds.begin(), lostSeconds.end());
    const auto at = [&lostSeconds](double share) {
        return lostSeconds[std::min(lostSeconds.size() - 1, static_cast<std::size_t>(share * lostSeconds.size()))];
    };
    std::printf("crash trials: %d, killed after reporting (measured): %zu, after a write during play: %d\n", trials,
                lostSeconds.size(), storedDuringPlay);
    std::printf("lost ticket income in game seconds: median %.2f, 90th %.2f, worst %.2f\n", at(0.5), at(0.9),
                lostSeconds.back());
    std::printf("longest a change waited with no write under way: %.3f game seconds\n", longestWait);
}

}  // namespace
