#pragma once

#include <optional>
#include <string>

namespace frontend {

// Why there is no display to open the window on, or nothing when there may be one. With neither an X display
// nor a Wayland socket, the video library falls back to drawing nowhere and the game would run unseen; a
// video driver named in SDL_VIDEODRIVER (the offscreen one of the tests) is taken as asked.
std::optional<std::string> DisplayProblem();

}  // namespace frontend
