#include "cli/HeadlessRun.h"
#include "cli/RunSetup.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <sstream>
#include <thread>

#include "app/GameScenes.h"
#include "app/MainController.h"
#include "app/SceneStart.h"
#include "cli/Version.h"
#include "platform/services/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "economy/GameDocument.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "simulation/ParkStats.h"

namespace {

// Game seconds the start-up may take before a headless run gives up on it, once the version check has
// answered. A headless run passes game seconds in microseconds, so the version check, which waits for a
// server, is given wall-clock time instead: its request gives up on its own after a few seconds, and this
// bound only keeps a broken check from holding the run for ever.
constexpr double kStartupLimitSeconds = 30.0;
constexpr std::chrono::seconds kVersionCheckLimit{15};
constexpr std::chrono::milliseconds kVersionCheckPoll{1};

// False as well when no SceneStart exists, so the wall-clock wait applies only while that object
// is there and has no answer yet.
bool AwaitingVersionCheck(platform::Engine& engine) {
    auto* start = engine.FindObjectOfType<SceneStart>();
    return start != nullptr && start->serverState() == EServerState::None;
}

struct StartupResult {
    bool reachedMain = false;
    std::string problem;
};

StartupResult RunStartup(platform::Engine& engine) {
    engine.scenes().LoadScene("SceneStart");
    const auto versionDeadline = std::chrono::steady_clock::now() + kVersionCheckLimit;
    double limit = engine.time().time + kStartupLimitSeconds;
    while (engine.time().time < limit) {
        engine.Step();
        if (AwaitingVersionCheck(engine)) {
            if (std::chrono::steady_clock::now() > versionDeadline) return {false, "the version check never answered"};
            limit = engine.time().time + kStartupLimitSeconds;
            std::this_thread::sleep_for(kVersionCheckPoll);
            continue;
        }
        if (engine.scenes().ActiveSceneName() == SceneStart::kMainScene) {
            auto* main = engine.FindObjectOfType<MainController>();
            if (main != nullptr && main->layoutError) return {false, *main->layoutError};
            // A run that cannot save must not look like one that did.
            if (const auto& unwritable = Singleton<SaveLoadController>::Instance().WriteProblem())
                return {false, "the park cannot be saved: " + *unwritable};
            return {true, {}};
        }
        if (auto* start = engine.FindObjectOfType<SceneStart>(); start != nullptr && start->tableError()) {
            return {false, *start->tableError()};
        }
        if (auto refusal = StartRefusal(engine)) return {false, *refusal};
        if (platform::Application::IsQuitRequested()) return {false, "the version check stopped the start-up"};
    }
    return {false, "the start-up did not reach the main scene"};
}

// JSON has no NaN or infinity; a number that is none is written as null, so the line always parses.
std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    std::ostringstream text;
    // Seventeen significant digits are enough for any double to be read back as exactly the same
    // value.
    text.precision(17);
    text << value;
    return text.str();
}

std::string JsonText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            // The backslash goes in first, then the character itself, so a quote inside the text
            // cannot end the JSON string early.
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// With --report-every, a line after every interval lets a watcher follow a long run (and a crash test know
// what the park held shortly before it killed the run).
void PlayMainScene(const Options& options, platform::Engine& engine, double startupSeconds, std::ostream& out);

}  // namespace

// The start-up time is rounded to milliseconds, so 1.23456 is reported as 1.235. Text goes through
// JsonText and floating-point values through JsonNumber; a new field needs the same treatment to
// keep the line valid JSON.
std::string RunSummary(const Options& options, platform::Engine& engine, double startupSeconds,
                       std::optional<double> playedSeconds) {
    const User& user = Singleton<DataManager>::Instance().USER;
    const ParkStats& stats = ParkStats::Current();
    std::ostringstream json;
    json << "{\"version\":" << JsonText(TuskaraVersion()) << ",\"scene\":"
         << JsonText(engine.scenes().ActiveSceneName()) << ",\"seed\":" << options.seed
         << ",\"startupSeconds\":" << JsonNumber(std::round(startupSeconds * 1000.0) / 1000.0)
         << ",\"gameSeconds\":" << JsonNumber(playedSeconds.value_or(options.seconds)) << ",\"frames\":" << engine.time().frameCount
         << ",\"gold\":" << JsonNumber(user.gold.Value()) << ",\"diamonds\":" << user.diamond.Value()
         << ",\"goldPerMinute\":" << JsonNumber(GameDocument::GetGoldPerMinute()) << ",\"buses\":" << stats.buses
         << ",\"visitorsServed\":" << stats.visitorsServed << ",\"visitorsLeft\":" << stats.visitorsLeft
         << ",\"clock\":" << platform::Clock::NowMilliseconds() << "}";
    return json.str();
}

namespace {

// A progress line: the summary so far, and how far the save's writes lag behind the park (in game seconds:
// the age of what storage holds and of the oldest change no write has taken, null for none), so a watcher
// can tell what a kill at this moment may cost.
std::string ProgressLine(std::string summary, double now) {
    const auto progress = Singleton<SaveLoadController>::Instance().WriteProgress();
    const auto age = [now](const std::optional<double>& since) {
        return since ? JsonNumber(now - *since) : std::string("null");
    };
    summary.pop_back();  // the summary's closing brace
    return summary + ",\"save\":{\"storedAge\":" + age(progress.storedFrom) + ",\"unsavedAge\":" +
           age(progress.unsavedSince) + ",\"writing\":" + (progress.writing ? "true" : "false") + "}}";
}

void PlayMainScene(const Options& options, platform::Engine& engine, double startupSeconds, std::ostream& out) {
    if (!options.reportEvery) return engine.Run(options.seconds);
    double played = 0.0;
    while (options.seconds - played > *options.reportEvery) {
        engine.Run(*options.reportEvery);
        played += *options.reportEvery;
        out << ProgressLine(RunSummary(options, engine, startupSeconds, played), engine.time().time) << std::endl;
    }
    engine.Run(options.seconds - played);
}

}  // namespace

int RunHeadless(const Options& options, const std::filesystem::path& contentDir, std::ostream& out,
                std::ostream& err) {
    PrepareServices(options, contentDir, err);
    std::string locked;
    const auto lock = LockDataFolder(locked);
    if (!lock) {
        err << "tuskara: " << locked << '\n';
        return 1;
    }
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
    PlayMainScene(options, engine, startupSeconds, out);
    engine.SendApplicationQuit();
    out << RunSummary(options, engine, startupSeconds) << '\n';
    platform::Clock::Unpin();
    if (const auto& unwritable = Singleton<SaveLoadController>::Instance().WriteProblem()) {
        err << "tuskara: the park could not be saved: " << *unwritable << '\n';
        return 1;
    }
    return 0;
}
