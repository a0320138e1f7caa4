#include "frontend/FramePacing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace frontend {

void FramePacing::Follow(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: _hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _hidden = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
        default: break;
    }
}

double FramePacing::WakeSeconds() const {
    if (_hidden) return kHiddenWakeSeconds;
    if (!_focused) return 1.0 / kUnfocusedRate;
    if (_cap == FrameCap::Vsync) return 1.0 / kFastestVsyncRate;
    return 1.0 / static_cast<int>(_cap);
}

std::vector<double> FramePacing::Steps(double elapsed) const {
    elapsed = std::max(0.0, elapsed);
    if (!_hidden) return {std::min(elapsed, kLongestStepSeconds)};
    elapsed = std::min(elapsed, kLongestWakeSeconds);
    const auto count = std::max(1, static_cast<int>(std::ceil(elapsed / kLongestStepSeconds)));
    return std::vector<double>(static_cast<size_t>(count), elapsed / count);
}

}  // namespace frontend
