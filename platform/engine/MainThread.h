#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Hands work from service threads (sign-in answers, analytics checks) to the game's main thread. Posted work
// runs at the start of the next frame, in the order posted.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far; the engine calls it once per frame.
    static void Drain();
};

}  // namespace platform
