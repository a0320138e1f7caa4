#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

// Programs the game starts without a shell: each word of the command line reaches the program as it is, so
// no text can be read as shell syntax.
class ChildProcess {
public:
    // Starts `argv` (its first word looked for on PATH) with both outputs sent to /dev/null; the child's id,
    // or -1 with the reason in `why`.
    static pid_t StartQuietly(const std::vector<std::string>& argv, std::string& why);
    // Waits for the child's end; true when it exited with status 0.
    static bool ExitedWell(pid_t child);
};

}  // namespace platform
