#include "platform/services/XdgOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/MainThread.h"

extern char** environ;

namespace platform {

namespace {

// Starts `program address` with its output sent to /dev/null; the child's id, or -1.
pid_t Start(const std::string& program, const std::string& address) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = -1;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("The desktop's opener " + program + " could not be started (" + std::strerror(error) + ")");
        return -1;
    }
    return child;
}

bool ExitedWell(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void XdgOpener::Open(const std::string& address, std::function<void(bool)> done) {
    const pid_t child = Start(_program, address);
    if (child < 0) {
        done(false);
        return;
    }
    std::thread([child, done = std::move(done)] {
        const bool taken = ExitedWell(child);
        MainThread::Post([done, taken] { done(taken); });
    }).detach();
}

}  // namespace platform
