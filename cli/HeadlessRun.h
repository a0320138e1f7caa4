#pragma once

#include <filesystem>
#include <ostream>

#include "cli/Options.h"

// Plays the game without a window: the start-up, the main scene, `options.seconds` of game time stepped as
// fast as the machine allows, then the quit path. Prints a one-line JSON summary on `out`; returns 0, or 1
// with the reason on `err` when the start-up cannot reach the main scene.
int RunHeadless(const Options& options, const std::filesystem::path& contentDir, std::ostream& out,
                std::ostream& err);
