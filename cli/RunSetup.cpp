#include "cli/RunSetup.h"

#include <cmath>

#include "app/SceneStart.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/resources/TextResources.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/StoredSettings.h"
#include "services/LoginManager.h"
#include "holders/Singleton.h"

void PrepareServices(const Options& options, const std::filesystem::path& contentDir, std::ostream& err) {
    platform::TextResources::SetRoot(contentDir);
    // Must come before SettingsFolder() is asked for, or the settings would not follow --data-dir.
    if (options.dataDir) platform::DataPaths::UseDataDir(*options.dataDir);
    auto& settings = platform::StoredSettings::Open(platform::DataPaths::SettingsFolder());
    if (auto problem = settings.LoadProblem()) err << "tuskara: " << *problem << '\n';
    platform::Random::Seed(options.seed);
}

std::optional<platform::FolderLock> LockDataFolder(std::string& why) {
    return platform::FolderLock::Take(platform::DataPaths::DataFolder(), why);
}

void PinClockToGameTime(platform::Engine& engine, int64_t start) {
    // Rounding the total, not each frame's step, keeps errors from adding up: 1.5 game seconds
    // give start plus 1500.
    platform::Clock::Pin(start + std::llround(engine.time().time * 1000.0));
}

platform::Disposable AnswerSignInChoice(const Options& options, bool& unanswered) {
    // Both references are captured, so the options and the flag must outlive the returned handle.
    return Singleton<LoginManager>::Instance().ChoiceRequested().Subscribe([&options, &unanswered](platform::Unit) {
        if (options.login == "guest") {
            Singleton<LoginManager>::Instance().LocalLogin();
        } else {
            unanswered = true;
        }
    });
}

std::optional<std::string> StartRefusal(platform::Engine& engine) {
    const auto* start = engine.FindObjectOfType<SceneStart>();
    if (start == nullptr) return std::nullopt;
    if (start->saveError()) return *start->saveError();
    if (start->serverState() == EServerState::CheckServer)
        return "the version check says the game's server is closed for maintenance";
    if (start->serverState() == EServerState::ForceUpdate)
        return "the version check says this build is out of date and must be updated";
    return std::nullopt;
}
