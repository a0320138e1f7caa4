#pragma once

#include <cstdint>
#include <functional>

// Keeps a purchase button from paying twice: a second press in the frame that already took one, or a press
// that arrives while the last one is still being paid (from inside its own payment), is ignored.
class PressOnce {
public:
    // Runs `pay` unless this frame already took a press or a payment is under way. Returns whether it ran.
    bool Press(const std::function<void()>& pay);

private:
    int64_t _lastFrame = -1;
    bool _paying = false;
};
