#pragma once

#include <cstddef>
#include <string_view>

#include "platform/localization/Localization.h"

// The translation source: every text a player reads, by translation term. It is a comma-separated text
// resource read like the tables: the header is "key" and then one column per language, named as in
// platform::kLanguages ("English" is required, the others are optional); each row is a term
// and its texts. An empty text falls back to English when shown. A text cannot hold a comma or a backslash
// followed by n (both end its cell); "<br>" is written where a text breaks its line.
class TranslationSource {
public:
    static constexpr std::string_view kResourcePath = "Localization/translation";
    static constexpr std::string_view kLineBreakMarker = "<br>";

    // The checked terms of the resource. A missing or empty resource, a broken header or row, a repeated
    // term or a term without English text throws TableLoadError naming the resource and the data row
    // (counted from 0, the header not counted), like the tables' own errors.
    static platform::Localization::Terms Read(std::string_view resourcePath = kResourcePath);
    // The same for a source text already at hand; `path` names it in the messages.
    static platform::Localization::Terms Parse(std::string_view text, std::string_view path);
    // Reads the resource and hands its terms to platform::Localization; returns how many terms it holds.
    // On an error the terms held before stay.
    static std::size_t Load(std::string_view resourcePath = kResourcePath);
    // Reads and checks the resource like Load, without handing the terms over; returns how many it holds.
    static std::size_t Check(std::string_view resourcePath = kResourcePath);
};
