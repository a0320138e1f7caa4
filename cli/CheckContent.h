#pragma once

#include <filesystem>
#include <ostream>

// Loads the seven tables from `contentDir` as the game would. All well: one line per table (resource path and
// row count) on `out`, 0. Otherwise the first problem, one line on `err`, 1: a table file that is missing or
// empty (the game needs all seven), or the table error exactly as the loader reports it.
int CheckContent(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);
