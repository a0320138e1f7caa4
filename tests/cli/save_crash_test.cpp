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

// The last whole progress line the killed run printed: its gold and its income per game second.
struct Progress {
    double gold = 0;
    double goldPerSecond = 0;
    double played = 0;
};

std::optional<Progress> LastProgress(const std::string& out) {
    std::optional<Progress> last;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (lines.eof()) break;  // cut off by the kill
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded()) continue;
        last = Progress{json.at("gold").get<double>(), json.at("goldPerMinute").get<double>() / 60.0,
                        json.at("gameSeconds").get<double>()};
    }
    return last;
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
// leave no temporary file, and the ticket income lost must stay within a few game seconds. The figures go to
// the test's output (docs/benchmarks.md quotes them).
TEST(SaveCrash, KilledAtRandomMomentsTheParkIsNeverLostAndLosesOnlySecondsOfIncome) {
    constexpr int kTrials = 40;
    constexpr auto kTimeBound = std::chrono::seconds(75);  // fewer trials on a slow build, never a slow suite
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
        if (const auto progress = LastProgress(ReadAll(out)); progress && gold != nullptr) {
            const double stored = std::get<double>(*gold);
            const double lost = progress->gold > stored ? (progress->gold - stored) / progress->goldPerSecond : 0.0;
            lostSeconds.push_back(lost);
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
    std::sort(lostSeconds.begin(), lostSeconds.end());
    const auto at = [&lostSeconds](double share) {
        return lostSeconds[std::min(lostSeconds.size() - 1, static_cast<std::size_t>(share * lostSeconds.size()))];
    };
    std::printf("crash trials: %d, killed after reporting (measured): %zu\n", trials, lostSeconds.size());
    std::printf("lost ticket income in game seconds: median %.2f, 90th %.2f, worst %.2f\n", at(0.5), at(0.9),
                lostSeconds.back());
    // The regular write comes 2 game seconds after a change; a headless run passes game seconds a thousand
    // times faster than the clock, so a write still in flight at the kill costs a few more.
    EXPECT_LT(lostSeconds.back(), 60.0);
}

}  // namespace
