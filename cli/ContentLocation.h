#pragma once

#include <filesystem>
#include <optional>

// Where the game's content folder is: $TUSKARA_CONTENT_DIR, then the installed share/tuskara/content next to
// the program, then content/ beside the program, then the source tree the program was built from.
std::optional<std::filesystem::path> FindContentDir();
