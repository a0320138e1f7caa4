/*
 * Reads a pictures list into a map from picture name to glyph, stopping with an exception at the
 * first bad row.
 */
#include "platform/bundles/PictureGlyphs.h"

#include <fstream>
#include <stdexcept>

namespace platform {

std::map<std::string, std::string> ReadPictureGlyphs(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("the pictures list " + file.string() + " cannot be read");
    std::map<std::string, std::string> glyphs;
    std::string line;
    std::getline(in, line);  // the header
    // Blank lines are counted too, so row 3 is always the file's fourth line.
    for (int row = 1; std::getline(in, line); ++row) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto comma = line.find(',');
        if (comma == std::string::npos || comma == 0 || comma + 1 == line.size())
            throw std::runtime_error(file.string() + ", row " + std::to_string(row) + ": needs name,glyph");
        // Only the first comma splits, so "a,b,c" gives "a" the glyph "b,c"; a repeated name keeps
        // its last glyph.
        glyphs[line.substr(0, comma)] = line.substr(comma + 1);
    }
    return glyphs;
}

}  // namespace platform
