#include "tables/TranslationCheck.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/resources/TextResources.h"
#include "tables/CSVLoader.h"

namespace {

// A text's placeholders and tags, each sorted: a translation may put them in another order.
struct Markup {
    std::vector<std::string> placeholders;
    std::vector<std::string> tags;
    friend bool operator==(const Markup&, const Markup&) = default;
};

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined.append(joined.empty() ? "" : " ").append(part);
    return joined.empty() ? "none" : joined;
}

// The tag's name without its value: "<color=red>" and "<color=#fff>" both open a colour.
std::string TagName(std::string_view tag) {
    const std::size_t end = tag.find_first_of("=>");
    return std::string(tag.substr(0, end)) + ">";
}

// The text's markup, or why it is broken: a "<" or "{" without its close, or a tag closed that is not open.
// A lone ">" is text ("{0} -> {1}").
std::optional<std::string> ReadMarkup(std::string_view text, Markup& markup) {
    std::vector<std::string> open;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '<' && c != '{') continue;
        const char close = c == '<' ? '>' : '}';
        const std::size_t end = text.find_first_of(c == '<' ? "<>" : "{}", at + 1);
        if (end == std::string_view::npos || text[end] != close)
            return std::string("a \"") + c + "\" without its \"" + close + "\"";
        const std::string_view token = text.substr(at, end - at + 1);
        at = end;
        if (c == '{') {
            markup.placeholders.emplace_back(token);
            continue;
        }
        markup.tags.emplace_back(token);
        if (token == "<br>") continue;
        const std::string name = TagName(token);
        if (name[1] != '/') {
            open.push_back(name);
        } else if (open.empty() || "</" + open.back().substr(1) != name) {
            return "the tag " + std::string(token) + " closes no open tag";
        } else {
            open.pop_back();
        }
    }
    if (!open.empty()) return "the tag " + open.back() + " is never closed";
    std::sort(markup.placeholders.begin(), markup.placeholders.end());
    std::sort(markup.tags.begin(), markup.tags.end());
    return std::nullopt;
}

// The language columns a player can choose: those with any text.
std::vector<bool> ShownColumns(const CSVLoader& loader) {
    const auto& header = loader.ColumnNames();
    std::vector<bool> shown(header.size(), false);
    for (std::size_t c = 1; c < header.size(); ++c) {
        shown[c] = header[c] == "Korean" || header[c] == "English";
        for (const CSVLoader::Row& row : loader.Data()) shown[c] = shown[c] || (c < row.size() && !row[c].empty());
    }
    return shown;
}

class RowChecker {
public:
    RowChecker(std::string_view path, const std::vector<std::string_view>& header)
        : _path(path), _header(header),
          _english(static_cast<std::size_t>(std::find(header.begin(), header.end(), "English") - header.begin())) {}

    void Check(CSVLoader::Row row, std::size_t index, const std::vector<bool>& shown,
               std::vector<std::string>& problems) const {
        if (_english >= row.size()) return;
        Markup english;
        if (const auto broken = ReadMarkup(row[_english], english)) {
            problems.push_back(Where(row, index, _english) + *broken);
            return;
        }
        for (std::size_t c = 1; c < row.size() && c < _header.size(); ++c) {
            if (c == _english || !shown[c]) continue;
            if (row[c].empty()) {
                problems.push_back(Where(row, index, c) + "empty text");
                continue;
            }
            Markup markup;
            if (const auto broken = ReadMarkup(row[c], markup)) {
                problems.push_back(Where(row, index, c) + *broken);
            } else if (markup.placeholders != english.placeholders) {
                problems.push_back(Where(row, index, c) + "placeholders " + Joined(markup.placeholders) +
                                   " where the English has " + Joined(english.placeholders));
            } else if (markup.tags != english.tags) {
                problems.push_back(Where(row, index, c) + "markup " + Joined(markup.tags) +
                                   " where the English has " + Joined(english.tags));
            }
        }
    }

private:
    std::string Where(CSVLoader::Row row, std::size_t index, std::size_t column) const {
        std::string where("[ TranslationSource Error ] path(");
        where.append(_path).append("), row(").append(std::to_string(index)).append("), column(");
        where.append(_header[column]).append("), key(").append(row[0]).append("), cell(\"");
        return where.append(row[column]).append("\"): ");
    }

    std::string_view _path;
    const std::vector<std::string_view>& _header;
    std::size_t _english;
};

}  // namespace

std::vector<std::string> TranslationCheck::Problems(std::string_view text, std::string_view path) {
    std::vector<std::string> problems;
    const auto loader = CSVLoader::CreateCsvText(text);
    if (!loader) return problems;
    const RowChecker checker(path, loader->ColumnNames());
    const std::vector<bool> shown = ShownColumns(*loader);
    for (std::size_t r = 0; r < loader->Data().size(); ++r) checker.Check(loader->Data()[r], r, shown, problems);
    return problems;
}

std::vector<std::string> TranslationCheck::Problems(std::string_view resourcePath) {
    const auto text = platform::TextResources::Load(std::string(resourcePath));
    return text ? Problems(*text, resourcePath) : std::vector<std::string>{};
}
