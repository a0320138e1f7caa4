#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

// The file beside a bundle's manifest that gives each of its pictures as a colour emoji, or as one of our
// vector drawings: a cell ending in ".svg" names the drawing's file, relative to the bundle's folder.
inline constexpr const char* kPictureGlyphsFile = "pictures.csv";

inline bool IsDrawingFile(const std::string& glyph) {
    return glyph.size() > 4 && glyph.compare(glyph.size() - 4, 4, ".svg") == 0;
}

// The glyph of each picture in a pictures list: a header line, then one "name,glyph" row per picture (blank
// lines skipped). Throws std::runtime_error naming the file, and the row (counted from 1 after the header) of
// a row without both a name and a glyph.
std::map<std::string, std::string> ReadPictureGlyphs(const std::filesystem::path& file);

}  // namespace platform
