#include "cli/BalanceCommand.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "cli/BalanceReport.h"
#include "cli/FlagTable.h"
#include "cli/ParseNumber.h"
#include "platform/resources/TextResources.h"
#include "platform/services/Analytics.h"
#include "player/SaveLoadController.h"
#include "simulation/ParkLayout.h"
#include "tables/TableLoadError.h"
#include "tables/TableManager.h"

namespace {

// The target is written only once the value has passed, so a refused value leaves the earlier
// setting in place.
std::optional<std::string> WholeIn(int& target, const std::string& flag, const std::string& value, int lo, int hi) {
    const auto number = ParseNumber<int>(value);
    if (!number || *number < lo || *number > hi)
        return flag + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    target = *number;
    return std::nullopt;
}

std::optional<std::string> NumberIn(double& target, const std::string& flag, const std::string& value, double lo,
                                    double hi) {
    const auto number = ParseNumber<double>(value);
    // NaN compares false with both bounds and would slip through the range test, hence the
    // separate check for a finite number.
    if (!number || !std::isfinite(*number) || *number < lo || *number > hi)
        return flag + " needs a number from " + std::to_string(static_cast<int>(lo)) + " to " +
               std::to_string(static_cast<int>(hi));
    target = *number;
    return std::nullopt;
}

std::optional<std::string> SetStrategy(BalanceOptions& o, const std::string& value) {
    static const std::map<std::string, BalanceSettings::Strategy> names{
        {"greedy", BalanceSettings::Strategy::Greedy},
        {"cheapest", BalanceSettings::Strategy::Cheapest},
        {"saver", BalanceSettings::Strategy::Saver}};
    const auto found = names.find(value);
    if (found == names.end()) return "--strategy is greedy, cheapest or saver";
    o.settings.strategy = found->second;
    return std::nullopt;
}

const FlagTable<BalanceOptions>& Flags() {
    // The leading bool is true for flags whose setter uses a value; the two switches have false
    // and ignore theirs.
    static const FlagTable<BalanceOptions> flags{
        {"--days", {true, [](BalanceOptions& o, const std::string& v) { return WholeIn(o.settings.days, "--days", v, 1, 365); }}},
        {"--strategy", {true, SetStrategy}},
        {"--sessions-per-day",
         {true, [](BalanceOptions& o, const std::string& v) {
              return WholeIn(o.settings.sessionsPerDay, "--sessions-per-day", v, 1, 48);
          }}},
        {"--session-minutes",
         {true, [](BalanceOptions& o, const std::string& v) {
              return NumberIn(o.settings.sessionMinutes, "--session-minutes", v, 1, 1440);
          }}},
        {"--out", {true, [](BalanceOptions& o, const std::string& v) {
                       o.out = v;
                       return v.empty() ? std::optional<std::string>("--out needs a folder") : std::nullopt;
                   }}},
        {"--content", {true, [](BalanceOptions& o, const std::string& v) {
                           o.contentDir = v;
                           return v.empty() ? std::optional<std::string>("--content needs a folder") : std::nullopt;
                       }}},
        {"--wall-factor",
         {true, [](BalanceOptions& o, const std::string& v) { return NumberIn(o.wallFactor, "--wall-factor", v, 1, 1000); }}},
        {"--ads", {false, [](BalanceOptions& o, const std::string&) {
                       o.settings.ads = true;
                       return std::optional<std::string>();
                   }}},
        {"--fail-on-wall", {false, [](BalanceOptions& o, const std::string&) {
                                o.failOnWall = true;
                                return std::optional<std::string>();
                            }}},
    };
    return flags;
}

// The balance run's saves go to a folder of its own, removed afterwards: the player's park is never touched.
class ScratchSaves {
public:
    ScratchSaves() {
        std::random_device random;
        _folder = std::filesystem::temp_directory_path() / ("tuskara-balance-" + std::to_string(random()));
        // The folder has to exist before the save controller is pointed at it.
        std::filesystem::create_directories(_folder);
        Singleton<SaveLoadController>::Instance().Open(_folder);
    }
    ~ScratchSaves() {
        // The overload taking an error code keeps a failed removal from throwing out of the
        // destructor, which may run while another exception unwinds.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    // A copy would remove the folder while the other object still relies on it.
    ScratchSaves(const ScratchSaves&) = delete;
    ScratchSaves& operator=(const ScratchSaves&) = delete;

private:
    std::filesystem::path _folder;
};

// The simulated player's purchases set off what a player's do, analytics events included; those events are
// not the player's, so for the run they go nowhere, and the local service is back afterwards.
class QuietAnalytics final : public platform::Analytics {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
        answer(DependencyStatus::Available);
    }
    void LogEvent(const std::string&) override {}
};

class AnalyticsMuted {
public:
    AnalyticsMuted() { platform::Analytics::Install(std::make_unique<QuietAnalytics>()); }
    ~AnalyticsMuted() { platform::Analytics::Install(std::make_unique<platform::LocalAnalytics>()); }
    AnalyticsMuted(const AnalyticsMuted&) = delete;
    AnalyticsMuted& operator=(const AnalyticsMuted&) = delete;
};

}  // namespace

std::variant<BalanceOptions, std::string> ParseBalanceOptions(const std::vector<std::string>& arguments) {
    BalanceOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (auto problem = ApplyFlag(Flags(), "balance argument", arguments, i, options)) return *problem;
    }
    // Checked after all flags are in, since the two may come in either order and each is valid
    // alone: 48 sessions of 30 minutes make exactly 1440 and pass, 48 of 31 make 1488 and are
    // refused.
    if (options.settings.sessionsPerDay * options.settings.sessionMinutes > 24 * 60)
        return "--sessions-per-day x --session-minutes is more than a day";
    return options;
}

int RunBalance(const BalanceOptions& options, const std::filesystem::path& contentDir, std::ostream& out,
               std::ostream& err) {
    platform::TextResources::SetRoot(contentDir);
    try {
        Singleton<TableManager>::Instance().Init([] {});
    } catch (const TableLoadError& error) {
        err << "tuskara: " << error.what() << '\n';
        return 1;
    }
    std::error_code made;
    std::filesystem::create_directories(options.out, made);
    if (!std::filesystem::is_directory(options.out)) {
        err << "tuskara: cannot make the out folder " << options.out.string() << '\n';
        return 1;
    }
    try {
        const ParkLayout layout = ParkLayout::Load(*Singleton<TableManager>::Instance().ZooTable);
        const ParkEarnings park = ParkEarnings::FromLayout(layout);
        ScratchSaves saves;
        const AnalyticsMuted muted;
        const auto started = std::chrono::steady_clock::now();
        const PacingResult result = PlayPacing(options.settings, park);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const auto walls = FindWalls(result, options.wallFactor, options.wallMinimumMinutes);
        WritePacingCsv(result, options.out / "pacing.csv");
        WritePacingChart(result, options.out / "pacing.png");
        WritePacingSummary(result, options.settings, walls, options.wallFactor, out);
        out << "\nSimulated in " << seconds << " s; wrote " << (options.out / "pacing.csv").string() << " and "
            << (options.out / "pacing.png").string() << "\n";
        return options.failOnWall && !walls.empty() ? 3 : 0;
    } catch (const std::exception& error) {
        err << "tuskara: " << error.what() << '\n';
        return 1;
    }
}
