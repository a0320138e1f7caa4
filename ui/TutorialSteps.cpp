/*
 * Turns the step table into TutorialObject values, stopping at the first problem with a
 * TableLoadError, so a caller gets the whole list or none of it. Load checks the header, then
 * converts row by row; Check runs Load and then looks up each message among the English terms.
 */
#include "ui/TutorialSteps.h"

#include <charconv>
#include <set>
#include <string>

#include "platform/resources/TextResources.h"
#include "tables/CSVLoader.h"
#include "tables/TableLoadError.h"

namespace {

constexpr std::string_view kColumns[] = {"name", "screen", "object", "world", "message"};

TableLoadError RowError(std::string_view path, size_t row, const std::string& problem) {
    return TableLoadError(std::string(path) + ": row " + std::to_string(row) + ": " + problem);
}

// Order matters as well as spelling, because Step reads the cells by position. Comparing the sizes
// first keeps the loop inside kColumns.
void CheckColumns(const CSVLoader& csv, std::string_view path) {
    const auto& names = csv.ColumnNames();
    bool same = names.size() == std::size(kColumns);
    for (size_t i = 0; same && i < names.size(); ++i) same = names[i] == kColumns[i];
    if (!same) throw TableLoadError(std::string(path) + ": the columns must be name,screen,object,world,message");
}

// "upgradeBtn" or "upgradeBtn#1".
TutorialObject::ScreenPlace Place(std::string_view screen, std::string_view object, std::string_view path,
                                  size_t row) {
    // "upgradeBtn#1" splits at position 10 into the object "upgradeBtn" and the index 1, the
    // second shown one; without a # the index stays 0.
    TutorialObject::ScreenPlace place{std::string(screen), std::string(object), 0};
    const size_t hash = object.find('#');
    if (hash == std::string_view::npos) return place;
    place.object = std::string(object.substr(0, hash));
    const std::string_view digits = object.substr(hash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), place.index);
    // from_chars stops at the first character that is no digit and accepts a minus sign, so "#1x"
    // is caught by the end check and "#-1" by the sign check. "#1" alone fails for want of an
    // object name.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || place.index < 0 ||
        place.object.empty())
        throw RowError(path, row, "the object \"" + std::string(object) + "\" has no valid row index after #");
    return place;
}

TutorialObject Step(const CSVLoader::Row& cells, std::string_view path, size_t row) {
    if (cells.size() != std::size(kColumns)) throw RowError(path, row, "a step has five cells");
    TutorialObject step;
    step.name = std::string(cells[0]);
    if (step.name.empty()) throw RowError(path, row, "the step has no name");
    // True when exactly one of the two cells is filled; both empty is a valid step without a
    // widget.
    if (cells[1].empty() != cells[2].empty())
        throw RowError(path, row, "a screen target needs both the screen and the object");
    if (!cells[1].empty()) step.targetRectTr = Place(cells[1], cells[2], path, row);
    step.targetTr = std::string(cells[3]);
    step.message = std::string(cells[4]);
    return step;
}

}  // namespace

std::vector<TutorialObject> TutorialSteps::Load(std::string_view resourcePath) {
    const auto text = platform::TextResources::Load(std::string(resourcePath));
    if (!text) throw TableLoadError(std::string(resourcePath) + ": the tutorial's step list is missing");
    const auto csv = CSVLoader::CreateCsvText(*text);
    if (!csv) throw TableLoadError(std::string(resourcePath) + ": the tutorial's step list is empty");
    CheckColumns(*csv, resourcePath);
    std::vector<TutorialObject> steps;
    std::set<std::string> names;
    for (size_t i = 0; i < csv->Data().size(); ++i) {
        const size_t row = i + 2;  // the header is row 1
        TutorialObject step = Step(csv->Data()[i], resourcePath, row);
        // Names must be unique because the tutorial recognises a finished step by its name alone.
        // The set takes its own copy, so the step can still be moved into the list afterwards.
        if (!names.insert(step.name).second) throw RowError(resourcePath, row, "the step " + step.name + " comes twice");
        steps.push_back(std::move(step));
    }
    return steps;
}

std::vector<TutorialObject> TutorialSteps::Check(const platform::Localization::Terms& terms,
                                                 std::string_view resourcePath) {
    auto steps = Load(resourcePath);
    const auto english = terms.find("English");
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string& message = steps[i].message;
        if (message.empty()) continue;
        // Without an English table the first step that has a message fails. Load makes one step
        // per data row in order, so i + 2 is again the row in the table.
        if (english == terms.end() || !english->second.contains(message))
            throw RowError(resourcePath, i + 2, "the message " + message + " is not a term of the translation source");
    }
    return steps;
}
