#include "frontend/RichTextPainter.h"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace frontend {
namespace {

struct Word {
    std::string text;  // may end with a blank, which counts towards its width
    float size = 0.f;
    ImU32 color = 0;
    bool breakBefore = false;
};

struct Line {
    std::vector<Word> words;
    float width = 0.f;
    float height = 0.f;
};

ImU32 Packed(platform::Color color, float alpha) {
    return IM_COL32(color.r, color.g, color.b, static_cast<int>(static_cast<float>(color.a) * alpha));
}

// Cuts the runs into words that keep their blanks, marking forced line breaks.
std::vector<Word> Words(const std::vector<platform::TextRun>& runs, float scale, int defaultSize,
                        platform::Color defaultColor, float alpha) {
    std::vector<Word> words;
    bool pendingBreak = false;
    for (const auto& run : runs) {
        const float size = static_cast<float>(run.size.value_or(defaultSize)) * scale;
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

std::vector<Line> Flow(ImFont* font, const std::vector<Word>& words, float maxWidth) {
    std::vector<Line> lines(1);
    for (const Word& word : words) {
        const ImVec2 extent = font->CalcTextSizeA(word.size, FLT_MAX, 0.f, word.text.c_str());
        Line* line = &lines.back();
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

size_t CharacterLength(const std::string& text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

struct Piece {
    std::string text;
    float size = 0.f;
    ImU32 color = 0;
};

}  // namespace

void RichTextPainter::PaintOneLine(ImDrawList& list, const std::vector<platform::TextRun>& runs,
                                   const platform::Rect& rect, int defaultSize, platform::Color defaultColor,
                                   float alpha) const {
    static constexpr const char* kDots = "...";
    std::vector<Piece> pieces;
    float width = 0.f;
    bool cut = false;
    float dotsSize = static_cast<float>(defaultSize) * _scale;
    for (const auto& run : runs) {
        const float size = static_cast<float>(run.size.value_or(defaultSize)) * _scale;
        Piece piece{"", size, Packed(run.color.value_or(defaultColor), alpha)};
        const float dots = _font->CalcTextSizeA(size, FLT_MAX, 0.f, kDots).x;
        for (size_t at = 0; at < run.text.size() && !cut;) {
            const size_t length = CharacterLength(run.text, at);
            std::string character = run.text.substr(at, length);
            if (character == "\n" || character == "\r" || character == "\t") character = " ";
            const float advance = _font->CalcTextSizeA(size, FLT_MAX, 0.f, character.c_str()).x;
            // Room for the dots is kept as soon as the rest might not fit.
            if (width + advance + dots > rect.width) {
                float rest = 0.f;
                for (size_t next = at; next < run.text.size() && width + rest <= rect.width;) {
                    const size_t n = CharacterLength(run.text, next);
                    rest += _font->CalcTextSizeA(size, FLT_MAX, 0.f, run.text.substr(next, n).c_str()).x;
                    next += n;
                }
                if (width + rest > rect.width || &run != &runs.back()) {
                    cut = true;
                    dotsSize = size;
                    break;
                }
            }
            piece.text += character;
            width += advance;
            at += length;
        }
        pieces.push_back(std::move(piece));
        if (cut) break;
    }
    if (cut) {
        pieces.push_back({kDots, dotsSize, pieces.empty() ? Packed(defaultColor, alpha) : pieces.back().color});
        width += _font->CalcTextSizeA(dotsSize, FLT_MAX, 0.f, kDots).x;
    }
    float height = 0.f;
    for (const Piece& piece : pieces) height = std::max(height, piece.size);
    float x = rect.x + std::max(0.f, (rect.width - width) / 2.f);
    const float y = rect.y + (rect.height - height) / 2.f;
    for (const Piece& piece : pieces) {
        list.AddText(_font, piece.size, ImVec2(x, y + (height - piece.size) * 0.8f), piece.color, piece.text.c_str());
        x += _font->CalcTextSizeA(piece.size, FLT_MAX, 0.f, piece.text.c_str()).x;
    }
}

void RichTextPainter::Paint(ImDrawList& list, const std::vector<platform::TextRun>& runs,
                            const platform::Rect& rect, int defaultSize, platform::Color defaultColor,
                            float alpha) const {
    const auto lines = Flow(_font, Words(runs, _scale, defaultSize, defaultColor, alpha), rect.width);
    float total = 0.f;
    for (const Line& line : lines) total += line.height;
    float y = rect.y + (rect.height - total) / 2.f;
    for (const Line& line : lines) {
        float x = rect.x + (rect.width - line.width) / 2.f;
        for (const Word& word : line.words) {
            // Smaller runs sit on the line's baseline, as "<size=25>" income beside the gold does.
            const float drop = (line.height - word.size) * 0.8f;
            list.AddText(_font, word.size, ImVec2(x, y + drop), word.color, word.text.c_str());
            x += _font->CalcTextSizeA(word.size, FLT_MAX, 0.f, word.text.c_str()).x;
        }
        y += line.height;
    }
}

}  // namespace frontend
