#pragma once

#include <vector>

#include "services/FrameCap.h"

union SDL_Event;

namespace frontend {

// How the window spends its time. Shown and in focus it draws at the frame cap; behind other windows at a
// lower rate; hidden or minimised it draws nothing and wakes a few times a second to step the park through
// the time that passed, in steps no longer than a slow frame's, so the park's rules run as they do frame by
// frame and it earns what it would have earned in sight. Shown again, it draws at the cap from the next
// frame on.
class FramePacing {
public:
    static constexpr int kUnfocusedRate = 20;
    static constexpr int kFastestVsyncRate = 144;     // a display that does not wait must not spin the loop
    static constexpr double kHiddenWakeSeconds = 0.1;
    static constexpr double kLongestStepSeconds = 0.1;  // a stall (a dragged window) must not fling the park ahead
    // Hidden, more than this between two wakes is a stall too (a suspended machine): the rest is not stepped.
    static constexpr double kLongestWakeSeconds = 1.0;

    explicit FramePacing(FrameCap cap = FrameCap::Sixty) : _cap(cap) {}

    // Follows the window's showing, hiding, minimising and focus; other events change nothing.
    void Follow(const SDL_Event& event);
    void SetCap(FrameCap cap) { _cap = cap; }
    FrameCap cap() const { return _cap; }

    bool draws() const { return !_hidden; }
    bool focused() const { return _focused; }
    // Whether presenting waits for the display (the cap is vsync and the window is in sight).
    bool waitsForDisplay() const { return _cap == FrameCap::Vsync && !_hidden; }
    // Seconds from the start of one wake of the loop to the next.
    double WakeSeconds() const;
    // The game time of `elapsed` seconds since the last wake, as the engine steps through it.
    std::vector<double> Steps(double elapsed) const;

private:
    FrameCap _cap;
    bool _hidden = false;
    bool _focused = true;  // a window opens in front; SDL's offscreen driver never reports focus at all
};

}  // namespace frontend
