#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "cli/BalancePlayer.h"

// A wait between two purchases, in minutes of play, far longer than the one before it.
struct PacingWall {
    std::size_t purchase = 0;  // index of the purchase the wait ended with
    double minutes = 0.0;
    double previousMinutes = 0.0;
};

// Walls: waits of at least `minimumMinutes` of play more than `factor` times the wait before them
// (purchases made in the same moment count as one).
std::vector<PacingWall> FindWalls(const PacingResult& result, double factor, double minimumMinutes);

// pacing.csv: one row per purchase.
void WritePacingCsv(const PacingResult& result, const std::filesystem::path& file);
// pacing.png: the HUD's and the earned gold per minute over the days, log scale, the animals and lanes marked.
void WritePacingChart(const PacingResult& result, const std::filesystem::path& file);
// The summary: time to each animal, the longest wait, shown against earned, the walls.
void WritePacingSummary(const PacingResult& result, const BalanceSettings& settings,
                        const std::vector<PacingWall>& walls, double wallFactor, std::ostream& out);
