#pragma once

#include <filesystem>
#include <ostream>

// Loads the seven tables from `contentDir` as the game would, and checks the art and the sounds: each bundle
// folder present ("animal", "item", "particle") must give every asset of its manifest a picture in its
// pictures.csv, and a "sound" folder present must hold the file of every sound the game plays.
// All well: one line per table (resource path and row count), the translation terms, one line per bundle
// ("animal: 8 pictures"), "sound: 6 sounds", then the content folder last, on `out`; 0.
// Otherwise, on `err`, 1: the first table problem on one line (a table file missing or empty, as the game
// needs all seven, or the table error exactly as the loader reports it), else one line per missing picture or
// sound, naming the file and the missing name.
int CheckContent(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);
