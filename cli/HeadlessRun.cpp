#include "cli/HeadlessRun.h"
#include "cli/RunSetup.h"

#include <cmath>
#include <sstream>

#include "app/GameScenes.h"
#include "app/MainController.h"
#include "app/SceneStart.h"
#include "cli/Version.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "economy/GameDocument.h"
#include "player/DataManager.h"
#include "simulation/ParkStats.h"

namespace {

// Game seconds the start-up may take before a headless run gives up on it.
constexpr double kStartupLimitSeconds = 30.0;

struct StartupResult {
    bool reachedMain = false;
    std::string problem;
};

StartupResult RunStartup(platform::Engine& engine) {
    engine.scenes().LoadScene("SceneStart");
    const double limit = engine.time().time + kStartupLimitSeconds;
    while (engine.time().time < limit) {
        engine.Step();
        if (engine.scenes().ActiveSceneName() == SceneStart::kMainScene) {
            auto* main = engine.FindObjectOfType<MainController>();
            if (main != nullptr && main->layoutError) return {false, *main->layoutError};
            return {true, {}};
        }
        if (auto* start = engine.FindObjectOfType<SceneStart>(); start != nullptr && start->tableError()) {
            return {false, *start->tableError()};
        }
        if (platform::Application::IsQuitRequested()) return {false, "the version check stopped the start-up"};
    }
    return {false, "the start-up did not reach the main scene"};
}

}  // namespace

std::string RunSummary(const Options& options, platform::Engine& engine, double startupSeconds) {
    const User& user = Singleton<DataManager>::Instance().USER;
    const ParkStats& stats = ParkStats::Current();
    std::ostringstream json;
    json.precision(17);
    json << "{\"version\":\"" << TuskaraVersion() << "\",\"scene\":\"" << engine.scenes().ActiveSceneName()
         << "\",\"seed\":" << options.seed << ",\"startupSeconds\":" << std::round(startupSeconds * 1000.0) / 1000.0
         << ",\"gameSeconds\":" << options.seconds << ",\"frames\":" << engine.time().frameCount
         << ",\"gold\":" << user.gold.Value() << ",\"diamonds\":" << user.diamond.Value()
         << ",\"goldPerMinute\":" << GameDocument::GetGoldPerMinute() << ",\"buses\":" << stats.buses
         << ",\"visitorsServed\":" << stats.visitorsServed << ",\"visitorsLeft\":" << stats.visitorsLeft
         << ",\"clock\":" << platform::Clock::NowMilliseconds() << "}";
    return json.str();
}

int RunHeadless(const Options& options, const std::filesystem::path& contentDir, std::ostream& out,
                std::ostream& err) {
    PrepareServices(options, contentDir, err);
    platform::Engine engine;
    const int64_t start = options.now.value_or(platform::Clock::NowMilliseconds());
    PinClockToGameTime(engine, start);
    engine.SetInputHook([&engine, start] { PinClockToGameTime(engine, start); });
    RegisterGameScenes(engine.scenes());

    bool choiceUnanswered = false;
    auto choice = AnswerSignInChoice(options, choiceUnanswered);

    const StartupResult startup = RunStartup(engine);
    if (!startup.reachedMain) {
        err << "tuskara: " << (choiceUnanswered ? "sign-in needs a choice: run with --login guest" : startup.problem)
            << '\n';
        platform::Clock::Unpin();
        return 1;
    }
    const double startupSeconds = engine.time().time;
    engine.Run(options.seconds);
    engine.SendApplicationQuit();
    out << RunSummary(options, engine, startupSeconds) << '\n';
    platform::Clock::Unpin();
    return 0;
}
