#include "platform/services/XdgOpener.h"

#include <thread>

#include "platform/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/ChildProcess.h"

namespace platform {

void XdgOpener::Open(const std::string& address, std::function<void(bool)> done) {
    std::string why;
    const pid_t child = ChildProcess::StartQuietly({_program, address}, why);
    if (child < 0) {
        Log::Warning("The desktop's opener " + _program + " could not be started (" + why + ")");
        done(false);
        return;
    }
    std::thread([child, done = std::move(done)] {
        const bool taken = ChildProcess::ExitedWell(child);
        MainThread::Post([done, taken] { done(taken); });
    }).detach();
}

}  // namespace platform
