#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The analytics service: a dependency check at start-up, then events sent by name. The game ships with a
// local service that writes events to "analytics.log" in the data folder.
class Analytics {
public:
    enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableMissing = 2 };

    virtual ~Analytics() = default;
    // The answer arrives later, on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void LogEvent(const std::string& name) = 0;

    static Analytics& Current();
    static void Install(std::unique_ptr<Analytics> service);
};

class LocalAnalytics : public Analytics {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    void LogEvent(const std::string& name) override;
};

}  // namespace platform
