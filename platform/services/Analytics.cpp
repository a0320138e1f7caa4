#include "platform/services/Analytics.h"

#include <fstream>

#include "platform/Log.h"
#include "platform/engine/Clock.h"
#include "platform/engine/MainThread.h"
#include "platform/ServiceSlot.h"
#include "platform/storage/DataPaths.h"

namespace platform {

Analytics& Analytics::Current() { return ServiceSlot<Analytics, LocalAnalytics>::Current(); }

void Analytics::Install(std::unique_ptr<Analytics> service) {
    ServiceSlot<Analytics, LocalAnalytics>::Install(std::move(service));
}

// The local service needs nothing, but it answers the way a remote one would: later, on the main thread.
void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    MainThread::Post([answer = std::move(answer)] { answer(DependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(const std::string& name) {
    std::error_code error;
    const auto folder = DataPaths::DataFolder();
    // The error is not looked at: if the folder could not be made, opening the log fails and the
    // warning below covers it.
    std::filesystem::create_directories(folder, error);
    std::ofstream log(folder / "analytics.log", std::ios::app);
    if (!log) {
        Log::Warning("Analytics event '" + name + "' could not be written");
        return;
    }
    log << Clock::NowMilliseconds() << ' ' << name << '\n';
}

}  // namespace platform
