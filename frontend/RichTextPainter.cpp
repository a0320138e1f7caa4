#include "frontend/RichTextPainter.h"

#include <imgui.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "frontend/GameFont.h"
#include "frontend/OneLineFit.h"

namespace frontend {
namespace {

// Rounding of the scale may make a block a fraction of a pixel taller than a box it was made for.
constexpr float kHeightSlack = 0.5f;

// A text taller than its box once flowed is drawn a step smaller, down to the last step, before any line is
// left out: a longer translation keeps every word.
constexpr float kSizeSteps[] = {1.f, 0.875f, 0.75f};

struct Word {
    std::string text;  // may end with a blank, which counts towards its width
    float size = 0.f;
    ImU32 color = 0;
    // Set on the first word after a line break; Flow then starts a new line even if the current
    // one has room.
    bool breakBefore = false;
};

struct Line {
    std::vector<Word> words;
    float width = 0.f;
    // The largest font size on the line, which sets how far down the next line starts.
    float height = 0.f;
};

// Fades a colour by scaling its own opacity, rounding down: 255 at an alpha of 0.5 gives 127. The
// product isn't clamped, so alpha has to stay between 0 and 1.
ImU32 Packed(platform::Color color, float alpha) {
    return IM_COL32(color.r, color.g, color.b, static_cast<int>(static_cast<float>(color.a) * alpha));
}

// Cuts the runs into words that keep their blanks, marking forced line breaks.
std::vector<Word> Words(const std::vector<platform::TextRun>& runs, float scale, int defaultSize,
                        platform::Color defaultColor, float alpha) {
    std::vector<Word> words;
    bool pendingBreak = false;
    for (const auto& run : runs) {
        const float size = DrawnPixels(static_cast<float>(run.size.value_or(defaultSize)) * scale);
        const ImU32 color = Packed(run.color.value_or(defaultColor), alpha);
        std::string current;
        auto flush = [&] {
            if (!current.empty()) words.push_back({current, size, color, pendingBreak});
            if (!current.empty()) pendingBreak = false;
            current.clear();
        };
        for (char c : run.text) {
            if (c == '\n') {
                flush();
                pendingBreak = true;
                continue;
            }
            current += c;
            if (c == ' ') flush();
        }
        flush();
    }
    return words;
}

// The runs as the font's atlas draws them, their characters noted for it (see NoteDrawnText).
std::vector<platform::TextRun> Drawn(ImFont* font, std::vector<platform::TextRun> runs) {
    for (auto& run : runs) run.text = NoteDrawnText(font, run.text);
    return runs;
}

// The bytes of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A stray continuation byte counts as one byte, so the length is at least 1 and Fitted's loop
    // moves on even through malformed text. A sequence cut short by the end of the text is clamped
    // to what is left.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size() - at);
}

// A word wider than a whole line (a file's path, a long number) is cut between characters into pieces that
// fit, so no text runs past the edge of its box.
std::vector<Word> Fitted(ImFont* font, const std::vector<Word>& words, float maxWidth) {
    std::vector<Word> fitted;
    for (const Word& word : words) {
        ImFont* sized = SizedFont(font, word.size);
        const float width = sized->CalcTextSizeA(word.size, FLT_MAX, 0.f, word.text.c_str()).x;
        // With no positive width nothing could fit, so the word stays whole rather than falling
        // apart into single characters.
        if (width <= maxWidth || maxWidth <= 0.f) {
            fitted.push_back(word);
            continue;
        }
        Word piece{std::string(), word.size, word.color, word.breakBefore};
        for (std::size_t at = 0; at < word.text.size();) {
            const std::string character = word.text.substr(at, CharacterLength(word.text, at));
            at += character.size();
            const std::string longer = piece.text + character;
            // A piece takes its first character whatever its width, so no empty piece is stored
            // even when the box is narrower than one character.
            if (!piece.text.empty() && sized->CalcTextSizeA(word.size, FLT_MAX, 0.f, longer.c_str()).x > maxWidth) {
                fitted.push_back(piece);
                // Only the first piece keeps the word's forced break; Flow wraps the later ones by
                // their width.
                piece = Word{character, word.size, word.color, false};
            } else {
                piece.text = longer;
            }
        }
        if (!piece.text.empty()) fitted.push_back(piece);
    }
    return fitted;
}

std::vector<Line> Flow(ImFont* font, const std::vector<Word>& words, float maxWidth) {
    // Starting with one line keeps back() valid, and makes empty runs give a single empty line of
    // no height.
    std::vector<Line> lines(1);
    for (const Word& word : Fitted(font, words, maxWidth)) {
        const ImVec2 extent = SizedFont(font, word.size)->CalcTextSizeA(word.size, FLT_MAX, 0.f, word.text.c_str());
        Line* line = &lines.back();
        // At a width of 100, a line already 70 wide takes a word of 30 but sends one of 40 to the
        // next line. An empty line accepts its first word unmeasured, so wrapping by width leaves
        // no blank line behind.
        if (word.breakBefore || (!line->words.empty() && line->width + extent.x > maxWidth)) {
            lines.emplace_back();
            line = &lines.back();
        }
        line->words.push_back(word);
        line->width += extent.x;
        line->height = std::max(line->height, word.size);
    }
    return lines;
}

// The lines that fit the rectangle's height (the first always); when some are left out, the last one kept
// ends in "..." within the width, so a text never runs out of its box.
std::vector<Line> Kept(ImFont* font, std::vector<Line> lines, const platform::Rect& rect) {
    static constexpr const char* kDots = "...";
    float total = 0.f;
    std::size_t kept = 0;
    while (kept < lines.size() && (kept == 0 || total + lines[kept].height <= rect.height + kHeightSlack))
        total += lines[kept++].height;
    if (kept == lines.size()) return lines;
    lines.resize(kept);
    Line& last = lines.back();
    const Word style = last.words.empty() ? Word{} : last.words.back();
    auto width = [&](const Word& word) {
        return SizedFont(font, word.size)->CalcTextSizeA(word.size, FLT_MAX, 0.f, word.text.c_str()).x;
    };
    const float dots = width(Word{kDots, style.size, style.color, false});
    while (!last.words.empty() && last.width + dots > rect.width) {
        last.width -= width(last.words.back());
        last.words.pop_back();
    }
    last.words.push_back({kDots, style.size, style.color, false});
    last.width += dots;
    return lines;
}

float BlockHeight(const std::vector<Line>& lines) {
    float total = 0.f;
    for (const Line& line : lines) total += line.height;
    return total;
}

}  // namespace

float RichTextPainter::SizeStep(const std::vector<platform::TextRun>& runs, const platform::Rect& rect,
                                int defaultSize) const {
    for (float step : kSizeSteps)
        if (BlockHeight(Flow(_font, Words(runs, _scale * step, defaultSize, {}, 1.f), rect.width)) <=
            rect.height + kHeightSlack)
            return step;
    return kSizeSteps[std::size(kSizeSteps) - 1];
}

std::vector<std::string> RichTextPainter::Lines(const std::vector<platform::TextRun>& runs, float width,
                                                int defaultSize) const {
    std::vector<std::string> texts;
    // Only the text is returned, so the colour and opacity passed here make no difference.
    for (const Line& line : Flow(_font, Words(runs, _scale, defaultSize, {}, 1.f), width)) {
        std::string text;
        for (const Word& word : line.words) text += word.text;
        texts.push_back(text);
    }
    return texts;
}

void RichTextPainter::PaintOneLine(ImDrawList& list, const std::vector<platform::TextRun>& given,
                                   const platform::Rect& rect, int defaultSize, platform::Color defaultColor,
                                   float alpha) const {
    static constexpr const char* kDots = "...";
    const auto runs = Drawn(_font, given);
    auto size = [&](std::size_t run) {
        return DrawnPixels(static_cast<float>(runs[run].size.value_or(defaultSize)) * _scale);
    };
    auto width = [&](float fontSize, const std::string& text) {
        return SizedFont(_font, fontSize)->CalcTextSizeA(fontSize, FLT_MAX, 0.f, text.c_str()).x;
    };
    const OneLineFit fit = OneLineFit::Of(
        runs, rect.width, [&](std::size_t run, std::string_view c) { return width(size(run), std::string(c)); },
        [&](std::size_t run) { return width(size(run), kDots); });
    struct Piece {
        std::string text;
        float size;
        ImU32 color;
    };
    std::vector<Piece> pieces;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const ImU32 color = Packed(runs[run].color.value_or(defaultColor), alpha);
        pieces.push_back({fit.kept[run], size(run), color});
        if (fit.cut && run == fit.dotsRun) {
            pieces.push_back({kDots, size(run), color});
            break;
        }
    }
    float total = 0.f;
    float height = 0.f;
    for (const Piece& piece : pieces) {
        total += width(piece.size, piece.text);
        height = std::max(height, piece.size);
    }
    float x = rect.x + std::max(0.f, (rect.width - total) / 2.f);
    const float y = rect.y + (rect.height - height) / 2.f;
    for (const Piece& piece : pieces) {
        list.AddText(SizedFont(_font, piece.size), piece.size, ImVec2(x, y + (height - piece.size) * 0.8f), piece.color,
                     piece.text.c_str());
        x += width(piece.size, piece.text);
    }
}

void RichTextPainter::Paint(ImDrawList& list, const std::vector<platform::TextRun>& runs,
                            const platform::Rect& rect, int defaultSize, platform::Color defaultColor,
                            float alpha) const {
    const auto drawn = Drawn(_font, runs);
    const float scale = _scale * SizeStep(drawn, rect, defaultSize);
    const auto lines = Kept(_font, Flow(_font, Words(drawn, scale, defaultSize, defaultColor, alpha), rect.width), rect);
    float y = rect.y + (rect.height - BlockHeight(lines)) / 2.f;
    for (const Line& line : lines) {
        float x = rect.x + (rect.width - line.width) / 2.f;
        for (const Word& word : line.words) {
            // Smaller runs sit on the line's baseline, as "<size=25>" income beside the gold does.
            const float drop = (line.height - word.size) * 0.8f;
            ImFont* sized = SizedFont(_font, word.size);
            list.AddText(sized, word.size, ImVec2(x, y + drop), word.color, word.text.c_str());
            x += sized->CalcTextSizeA(word.size, FLT_MAX, 0.f, word.text.c_str()).x;
        }
        y += line.height;
    }
}

bool RichTextPainter::Fits(const std::vector<platform::TextRun>& runs, const platform::Rect& rect,
                           int defaultSize) const {
    const float scale = _scale * SizeStep(runs, rect, defaultSize);
    return BlockHeight(Flow(_font, Words(runs, scale, defaultSize, {}, 1.f), rect.width)) <= rect.height + kHeightSlack;
}

float RichTextPainter::Height(const std::vector<platform::TextRun>& runs, float width, int defaultSize) const {
    return BlockHeight(Flow(_font, Words(runs, _scale, defaultSize, {}, 1.f), width));
}

}  // namespace frontend
