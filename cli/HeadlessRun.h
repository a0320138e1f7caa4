#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "cli/Options.h"

// Plays the game without a window: the start-up, the main scene, `options.seconds` of game time stepped as
// fast as the machine allows, then the quit path. Prints a one-line JSON summary on `out`; returns 0, or 1
// with the reason on `err` when the start-up cannot reach the main scene.
int RunHeadless(const Options& options, const std::filesystem::path& contentDir, std::ostream& out,
                std::ostream& err);

namespace platform {
class Engine;
}

// The one-line JSON summary of a run that reached the main scene; "gameSeconds" is `playedSeconds` when given,
// else the whole run's.
std::string RunSummary(const Options& options, platform::Engine& engine, double startupSeconds,
                       std::optional<double> playedSeconds = std::nullopt);
