/*
 * Marks the press before running `pay`, so a press from inside it is already refused.
 */
#include "ui/PressOnce.h"

#include "platform/engine/GameTime.h"

bool PressOnce::Press(const std::function<void()>& pay) {
    const int64_t frame = platform::Time::frameCount();
    if (_paying || frame == _lastFrame) return false;
    _lastFrame = frame;
    _paying = true;
    // The destructor clears the flag even when `pay` throws, so later presses still work.
    struct Done {
        bool& paying;
        ~Done() { paying = false; }
    } done{_paying};
    pay();
    return true;
}
