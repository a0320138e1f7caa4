#include "tables/TranslationSource.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/localization/Languages.h"
#include "platform/resources/TextResources.h"
#include "tables/CSVLoader.h"
#include "tables/TableLoadError.h"

namespace {

using platform::Localization;

// The quotes keep an empty value visible in a message, as "".
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

TableLoadError SourceError(std::string_view path, std::string_view problem) {
    std::string message("[ TranslationSource Error ] path(");
    message.append(path).append("): ").append(problem);
    return TableLoadError(message);
}

TableLoadError RowError(std::string_view path, std::size_t row, std::string_view problem) {
    std::string message("[ TranslationSource Error ] path(");
    message.append(path).append("), row(").append(std::to_string(row)).append("): ").append(problem);
    return TableLoadError(message);
}

std::string KnownLanguages() {
    std::string known;
    for (const platform::Language& language : platform::kLanguages)
        known.append(known.empty() ? "" : ", ").append(language.name);
    return known;
}

// The language of each column after "key", in header order. A misspelt language name would leave its
// column unread without a word, so only the known names are accepted.
std::vector<std::string> ReadLanguages(const std::vector<std::string_view>& header, std::string_view path) {
    if (header.empty() || header[0] != "key")
        throw SourceError(path, "the header must start with \"key\", found " +
                                    Quoted(header.empty() ? std::string_view{} : header[0]));
    std::vector<std::string> languages;
    for (std::size_t c = 1; c < header.size(); ++c) {
        if (platform::FindLanguage(header[c]) == nullptr)
            throw SourceError(path, "unknown language column " + Quoted(header[c]) + " (known: " +
                                        KnownLanguages() + ")");
        if (std::find(languages.begin(), languages.end(), header[c]) != languages.end())
            throw SourceError(path, "repeated language column " + Quoted(header[c]));
        languages.emplace_back(header[c]);
    }
    if (std::find(languages.begin(), languages.end(), Localization::kFallbackLanguage) == languages.end())
        throw SourceError(path, "the header has no \"English\" column");
    return languages;
}

// A row wider than the header is nearly always a comma written inside a text: taking it would put the rest
// of that text in the next language's place.
void CheckWidth(CSVLoader::Row row, std::size_t width, std::size_t index, std::string_view path) {
    if (row.size() == width) return;
    // With the header key,English,Korean the width is 3; a row whose English text holds one comma
    // splits into 4 cells and is refused as long.
    const std::string counts =
        std::to_string(row.size()) + " cells where the header has " + std::to_string(width);
    if (row.size() < width) throw RowError(path, index, "short row, " + counts);
    throw RowError(path, index, "long row, " + counts + " (is there a comma inside a text?)");
}

std::string WithLineBreaks(std::string_view text) {
    constexpr std::string_view marker = TranslationSource::kLineBreakMarker;
    std::string result;
    result.reserve(text.size());
    // Each pass copies the text before the marker, adds a line break and cuts both off the front.
    // With M for the marker, "aMbM" gives "a", break, "b", break, and the empty rest is appended
    // after the loop.
    for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker)) {
        result.append(text.substr(0, at)).push_back('\n');
        text.remove_prefix(at + marker.size());
    }
    return result.append(text);
}

// Every term has an English text, so the English texts count the terms.
std::size_t TermCount(const Localization::Terms& terms) {
    return terms.at(std::string(Localization::kFallbackLanguage)).size();
}

class TermCollector {
public:
    TermCollector(std::vector<std::string> languages, std::string_view path)
        : _languages(std::move(languages)), _path(path) {
        // Makes an entry for every language up front, so one whose cells are all empty still
        // appears, with no terms. It reads the member because the parameter has been moved from.
        for (const auto& language : _languages) _terms[language];
    }

    void Add(CSVLoader::Row row, std::size_t index) {
        // One cell for the key plus one per language. This must come first: it keeps row[0] and
        // _languages[c - 1] below within range.
        CheckWidth(row, _languages.size() + 1, index, _path);
        const std::string key(row[0]);
        if (key.empty()) throw RowError(_path, index, "empty key");
        // emplace leaves an existing entry alone, so for a repeated key `first` still points to
        // the earlier row, which the message names.
        const auto [first, added] = _rowOfKey.emplace(key, index);
        if (!added)
            throw RowError(
                _path, index,
                "repeated key " + Quoted(key) + " (first in row " + std::to_string(first->second) + ")");
        for (std::size_t c = 1; c < row.size(); ++c) {
            // Cell 0 is the key, so cell 2 belongs to _languages[1]. An empty cell stores no term
            // at all, which is what lets the English check below find a missing text.
            if (!row[c].empty()) _terms[_languages[c - 1]].emplace(key, WithLineBreaks(row[c]));
        }
        if (!_terms[std::string(Localization::kFallbackLanguage)].contains(key))
            throw RowError(_path, index, "no English text for " + Quoted(key));
    }

    // Moves the terms out, so it is called once, after the last row.
    Localization::Terms Take() { return std::move(_terms); }

private:
    std::vector<std::string> _languages;
    // A view, not a copy: the path must outlive the collector, as it does within Parse.
    std::string_view _path;
    Localization::Terms _terms;
    std::unordered_map<std::string, std::size_t> _rowOfKey;
};

}  // namespace

Localization::Terms TranslationSource::Parse(std::string_view text, std::string_view path) {
    const auto loader = CSVLoader::CreateCsvText(text);
    if (!loader) throw SourceError(path, "empty translation source");
    TermCollector terms(ReadLanguages(loader->ColumnNames(), path), path);
    const auto& rows = loader->Data();
    for (std::size_t r = 0; r < rows.size(); ++r) terms.Add(rows[r], r);
    return terms.Take();
}

Localization::Terms TranslationSource::Read(std::string_view resourcePath) {
    const std::string path(resourcePath);
    const auto text = platform::TextResources::Load(path);
    if (!text) {
        const auto expected = platform::TextResources::Root() / (path + ".csv");
        throw SourceError(path, "missing translation source " + expected.string());
    }
    return Parse(*text, path);
}

std::size_t TranslationSource::Load(std::string_view resourcePath) {
    // Read throws before SetTerms is reached, so a faulty source leaves the current terms in
    // place.
    Localization::Terms terms = Read(resourcePath);
    // Counted before the move below empties the local terms.
    const std::size_t count = TermCount(terms);
    Localization::SetTerms(std::move(terms));
    return count;
}

std::size_t TranslationSource::Check(std::string_view resourcePath) {
    return TermCount(Read(resourcePath));
}
