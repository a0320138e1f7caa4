#include "platform/notifications/CommandRunner.h"

#include "platform/ChildProcess.h"

namespace platform {

bool SpawningCommandRunner::Run(const std::vector<std::string>& argv) {
    std::string why;
    const pid_t child = ChildProcess::StartQuietly(argv, why);
    return child >= 0 && ChildProcess::ExitedWell(child);
}

}  // namespace platform
