#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/TranslationSource.h"

// What a player would see go wrong in a translation source the loader accepts: in a shown language (one the
// source has any text in; Korean and English always), a cell left empty, or a text whose placeholders ({0},
// {1}, ...) or markup ("<br>", colour and size tags) differ from the English text's, or a tag left open or
// broken. Each problem names the source, the data row (from 0, as the loader's errors), the column, the key
// and the cell.
class TranslationCheck {
public:
    static std::vector<std::string> Problems(std::string_view text, std::string_view path);
    // The same for the resource; a source the loader refuses is not checked here (its error says why).
    static std::vector<std::string> Problems(std::string_view resourcePath = TranslationSource::kResourcePath);
};
