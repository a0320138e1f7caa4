#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Behaviour;

// One policy for an error in the game's work: the piece of work that threw (a behaviour's Update, a routine,
// a timer's tick, a click) ends there, the error is logged with what it was doing, and the frame goes on.
// Broken content then costs the player one action, not the game.
void LogEndedWork(const std::string& doing, const std::exception_ptr& error);

// What a behaviour's hook was doing, for the log: "Update of HumanController on 'Human(Clone)'".
std::string HookWork(const Behaviour& behaviour, std::string_view hook);

// Runs `work`; `doing` describes it, and is asked only when the work throws.
template <typename Work, typename Doing>
void RunGuarded(Work&& work, Doing&& doing) {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        LogEndedWork(std::forward<Doing>(doing)(), std::current_exception());
    }
}

}  // namespace platform
