/*
 * Splits marked-up text into styled runs in one pass. Run offers each bracketed stretch to
 * ApplyTag; ordinary characters and refused tags gather in _pending. A tag that changes a stack
 * flushes _pending first, so text keeps the style that was open while it was read. Sizes and
 * colours have separate stacks, so their tags may close in either order.
 */
#include "platform/widgets/RichText.h"

#include <charconv>
#include <optional>

namespace platform {
namespace {

constexpr std::string_view kSizeTag = "size=";
constexpr std::string_view kColorTag = "color=";

std::optional<int> ReadSize(std::string_view digits) {
    int size = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // The whole value must be a positive number that fits an int: "12" passes, while "12px", "+12"
    // and "0" make the tag ordinary text.
    if (error != std::errc() || end != digits.data() + digits.size() || size <= 0) return std::nullopt;
    return size;
}

// Walks the markup once, keeping a stack of open sizes and one of open colours.
class Parser {
public:
    std::vector<TextRun> Run(std::string_view markup) {
        size_t i = 0;
        while (i < markup.size()) {
            const size_t close = markup[i] == '<' ? markup.find('>', i + 1) : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(markup.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            // Only one character is taken, so a refused '<' does not swallow a tag right behind
            // it: in "a<<size=20>b" the first '<' becomes text and the second opens the size.
            _pending += markup[i];
            ++i;
        }
        Flush();
        return std::move(_runs);
    }

private:
    // A tag that is understood changes the style and is not shown; any other is left to be shown as text.
    bool ApplyTag(std::string_view tag) {
        if (tag == "/size") return Pop(_sizes);
        if (tag == "/color") return Pop(_colors);
        if (tag.starts_with(kSizeTag)) return Push(_sizes, ReadSize(tag.substr(kSizeTag.size())));
        if (tag.starts_with(kColorTag)) return Push(_colors, Color::FromMarkup(tag.substr(kColorTag.size())));
        return false;
    }

    template <typename T>
    bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (!value) return false;
        Flush();
        stack.push_back(*value);
        return true;
    }

    template <typename T>
    bool Pop(std::vector<T>& stack) {
        // A closing tag with nothing open is refused, and so shown as text.
        if (stack.empty()) return false;
        Flush();
        stack.pop_back();
        return true;
    }

    void Flush() {
        if (_pending.empty()) return;
        TextRun run{std::move(_pending), Top(_sizes), Top(_colors)};
        _pending.clear();
        // Neighbours match when the tags between them changed nothing in the end:
        // "a<size=20></size>b" gives the single run "ab".
        if (!_runs.empty() && _runs.back().size == run.size && _runs.back().color == run.color) {
            _runs.back().text += run.text;
        } else {
            _runs.push_back(std::move(run));
        }
    }

    template <typename T>
    static std::optional<T> Top(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional<T>(stack.back());
    }

    std::vector<TextRun> _runs;
    std::vector<int> _sizes;
    std::vector<Color> _colors;
    std::string _pending;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup) { return Parser().Run(markup); }

std::string RichText::PlainText(std::string_view markup) {
    std::string plain;
    for (const TextRun& run : Parse(markup)) plain += run.text;
    return plain;
}

}  // namespace platform
