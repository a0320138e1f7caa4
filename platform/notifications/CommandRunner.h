#pragma once

#include <string>
#include <vector>

namespace platform {

// Runs a command line to its end and says whether it went well. The reminders' hand-off to the service
// manager runs through one, so a test can record the command lines instead.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // True when the program started and exited with status 0.
    virtual bool Run(const std::vector<std::string>& argv) = 0;
};

// Starts the program without a shell and waits for it, its output kept out of the game's.
class SpawningCommandRunner : public CommandRunner {
public:
    bool Run(const std::vector<std::string>& argv) override;
};

}  // namespace platform
