#include "tables/CSVLoader.h"

#include <algorithm>
#include <utility>

namespace {

// Designers write "\n" (backslash, n) in a cell for a line feed; it is read as a real line break, so such
// a cell ends its line there. Windows line ends become line feeds first.
std::string NormalizeLineBreaks(std::string_view text) {
    // Written through a pointer into a buffer of the full size: the text only ever shrinks.
    std::string result(text.size(), '\0');
    char* out = result.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool pair =
            i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\\' && text[i + 1] == 'n'));
        *out++ = pair ? '\n' : c;
        if (pair) ++i;
    }
    result.resize(static_cast<std::size_t>(out - result.data()));
    return result;
}

// Lone carriage returns are rare once CR LF pairs are gone; line feeds give a good count of the lines.
std::size_t LineFeedCount(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Reads a text line by line. A line ends at LF, CR or CR LF; a break at the very end of the text starts no
// further line, while an empty line between two breaks is a line.
class LineReader {
public:
    explicit LineReader(std::string_view text) : _text(text), _nextFeed(text.find('\n')) {}

    bool Next(std::string_view& line) {
        if (_start >= _text.size()) return false;
        // The next line feed is remembered between lines, so a text of carriage returns alone is not searched
        // to its end for every line.
        if (_nextFeed != std::string_view::npos && _nextFeed < _start) _nextFeed = _text.find('\n', _start);
        const std::size_t limit = _nextFeed == std::string_view::npos ? _text.size() : _nextFeed;
        const std::size_t end = std::min(_text.substr(0, limit).find('\r', _start), limit);
        line = _text.substr(_start, end - _start);
        const bool crlf = end + 1 < _text.size() && _text[end] == '\r' && _text[end + 1] == '\n';
        _start = end + (crlf ? 2 : 1);
        return true;
    }

    std::string_view Rest() const {
        return _start < _text.size() ? _text.substr(_start) : std::string_view{};
    }

private:
    std::string_view _text;
    std::size_t _start = 0;
    std::size_t _nextFeed;
};

class CellSplitter {
public:
    CellSplitter(const std::vector<std::string>& separators, CSVLoader::SplitOptions options)
        : _keepEmpty(options == CSVLoader::SplitOptions::None) {
        for (const auto& separator : separators) {
            if (!separator.empty()) _separators.emplace_back(separator);
        }
        _next.resize(_separators.size());
    }

    void Split(std::string_view line, std::vector<std::string_view>& cells) {
        if (_separators.size() == 1 && _separators[0].size() == 1) {
            SplitAtCharacter(line, _separators[0][0], cells);
            return;
        }
        for (std::size_t i = 0; i < _separators.size(); ++i) _next[i] = line.find(_separators[i]);
        std::size_t start = 0;
        while (true) {
            const auto [at, length] = Earliest();
            if (at == std::string_view::npos) break;
            Add(line.substr(start, at - start), cells);
            start = at + length;
            // Matches that began inside the separator just taken are gone; look again from its end.
            for (std::size_t i = 0; i < _separators.size(); ++i) {
                if (_next[i] != std::string_view::npos && _next[i] < start)
                    _next[i] = line.find(_separators[i], start);
            }
        }
        Add(line.substr(start), cells);
    }

private:
    // The tables' own case, one one-character separator, without the bookkeeping for several.
    void SplitAtCharacter(std::string_view line, char separator, std::vector<std::string_view>& cells) const {
        std::size_t start = 0;
        for (std::size_t at = line.find(separator); at != std::string_view::npos;
             at = line.find(separator, start)) {
            Add(line.substr(start, at - start), cells);
            start = at + 1;
        }
        Add(line.substr(start), cells);
    }

    std::pair<std::size_t, std::size_t> Earliest() const {
        std::size_t at = std::string_view::npos;
        std::size_t length = 0;
        for (std::size_t i = 0; i < _separators.size(); ++i) {
            if (_next[i] < at) {
                at = _next[i];
                length = _separators[i].size();
            }
        }
        return {at, length};
    }

    void Add(std::string_view cell, std::vector<std::string_view>& cells) const {
        if (_keepEmpty || !cell.empty()) cells.push_back(cell);
    }

    std::vector<std::string_view> _separators;
    std::vector<std::size_t> _next;  // where each separator next occurs in the line, npos when it does not
    bool _keepEmpty;
};

}  // namespace

std::unique_ptr<CSVLoader> CSVLoader::CreateCsvText(std::string_view csvText) {
    return CreateCsvText(csvText, {","}, SplitOptions::None);
}

std::unique_ptr<CSVLoader> CSVLoader::CreateCsvTextTAB(std::string_view csvText) {
    return CreateCsvText(csvText, {"\t"}, SplitOptions::None);
}

std::unique_ptr<CSVLoader> CSVLoader::CreateCsvText(std::string_view csvText,
                                                    const std::vector<std::string>& separator,
                                                    SplitOptions options) {
    // Some editors start a UTF-8 text with a byte-order mark; it belongs to no cell, least of all "key".
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (csvText.starts_with(kByteOrderMark)) csvText.remove_prefix(kByteOrderMark.size());
    if (csvText.empty()) return nullptr;
    std::unique_ptr<CSVLoader> loader(new CSVLoader(NormalizeLineBreaks(csvText)));
    loader->Cut(separator, options);
    return loader;
}

void CSVLoader::Cut(const std::vector<std::string>& separator, SplitOptions options) {
    CellSplitter splitter(separator, options);
    LineReader reader(_text);
    std::string_view line;
    if (reader.Next(line)) splitter.Split(line, _columnNames);
    // Rows are mostly as wide as the header; room for that saves regrowing a large table's cells. A line of
    // n bytes has at most n + 1 cells, which bounds the guess for odd texts.
    const std::string_view rows = reader.Rest();
    const std::size_t lines = LineFeedCount(rows) + 1;
    _cells.reserve(std::min(lines * std::max<std::size_t>(_columnNames.size(), 1), rows.size() + lines));
    std::vector<std::size_t> rowStarts;
    rowStarts.reserve(lines);
    while (reader.Next(line)) {
        rowStarts.push_back(_cells.size());
        splitter.Split(line, _cells);
    }
    // Rows are cut out only now: _cells has stopped growing, so the spans stay valid.
    _rowTexts.reserve(rowStarts.size());
    for (std::size_t r = 0; r < rowStarts.size(); ++r) {
        const std::size_t end = r + 1 < rowStarts.size() ? rowStarts[r + 1] : _cells.size();
        _rowTexts.emplace_back(_cells.data() + rowStarts[r], end - rowStarts[r]);
    }
}
