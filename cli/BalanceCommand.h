#pragma once

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/BalancePlayer.h"

// What `tuskara balance` was asked for.
struct BalanceOptions {
    BalanceSettings settings;
    std::filesystem::path out = ".";
    std::optional<std::filesystem::path> contentDir;
    double wallFactor = 3.0;
    double wallMinimumMinutes = 5.0;
    bool failOnWall = false;
};

// The options after the word "balance", or the reason they are not understood.
std::variant<BalanceOptions, std::string> ParseBalanceOptions(const std::vector<std::string>& arguments);

// Runs the report: pacing.csv and pacing.png in the out folder, the summary on `out`. Returns 0; 3 when
// --fail-on-wall is given and the pacing has a wall; 1 when the content or the out folder is unusable.
int RunBalance(const BalanceOptions& options, const std::filesystem::path& contentDir, std::ostream& out,
               std::ostream& err);
