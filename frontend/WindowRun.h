#pragma once

#include <filesystem>
#include <ostream>

#include "cli/Options.h"

namespace frontend {

// Plays the game in a window until the player closes it (or --frames / the input script end it), then runs
// the quit path. Prints the run's one-line summary on `out` when the park was reached; returns 0, or 1 with
// the reason on `err`.
int RunWindow(const Options& options, const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);

}  // namespace frontend
