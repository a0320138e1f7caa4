#pragma once

#include <chrono>
#include <functional>

#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/SavedGameTypes.h"
#include "platform/cloud/ServiceWorker.h"

namespace platform {

// Tries a cloud remote before it is stored: whether it answers with these credentials (for a folder, whether
// the folder is there). The answer comes later, on the main thread; dropping the check cancels one under way,
// and a cancelled check never answers.
class RemoteCheck {
public:
    std::chrono::milliseconds connectTimeout{2000};
    std::chrono::milliseconds timeout{6000};

    // Settings that cannot be used (see CloudRemote::Problem) answer BadInputError with the problem.
    void Run(CloudRemote remote, std::function<void(SavedGameAnswer)> answer);

private:
    ServiceWorker _worker;  // last, so it stops before the settings above go away
};

}  // namespace platform
