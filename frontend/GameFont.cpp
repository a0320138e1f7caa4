#include "frontend/GameFont.h"

#include <imgui.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <stdexcept>

#include "frontend/EmojiGlyphs.h"
#include "frontend/FontFiles.h"
#include "platform/Log.h"
#include "tables/TranslationSource.h"

namespace frontend {
namespace {

// Each size of the family carries this name, with its size after it.
constexpr const char* kFamily = "game-text-";

// The characters the atlas covers, and those noted as missing since it was last built.
struct GlyphSet {
    ImVector<ImWchar> ranges;  // must outlive every build of the atlas
    std::set<ImWchar> asked;   // every character ever noted, so one the font lacks is not asked for again
    std::vector<ImWchar> pending;
    std::set<int> pendingSizes;  // pixel sizes asked for and not rasterised yet
    // The family's sizes, known by their own address: a font's ConfigData points into the atlas's list of
    // configurations, which adding a size moves, and it is set right again only when the atlas is built.
    std::set<const ImFont*> family;
};

GlyphSet& Glyphs() {
    static GlyphSet glyphs;
    return glyphs;
}

// The UTF-8 character at `at` (stepping past it); a broken sequence counts as its first byte.
unsigned int NextCharacter(const char*& at) {
    const auto lead = static_cast<unsigned char>(*at++);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    unsigned int c = more == 0 ? lead : lead & (0x3Fu >> more);
    for (int k = 0; k < more; ++k) {
        if ((static_cast<unsigned char>(*at) & 0xC0) != 0x80) return lead;
        c = (c << 6) | (static_cast<unsigned char>(*at++) & 0x3F);
    }
    return c;
}

// The UTF-8 bytes of a 16-bit character.
std::string Utf8(ImWchar c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

ImFont* AddSize(ImFontAtlas& atlas, float size) {
    ImFontConfig config;
    config.OversampleH = 1;
    std::snprintf(config.Name, sizeof(config.Name), "%s%g", kFamily, static_cast<double>(size));
    ImFont* font = atlas.AddFontFromFileTTF(kTextFontFile, size, &config, Glyphs().ranges.Data);
    if (font != nullptr) Glyphs().family.insert(font);
    return font;
}

bool InFamily(const ImFont* font) { return font != nullptr && Glyphs().family.contains(font); }

}  // namespace

ImFont* BuildGameFont(const std::vector<std::string>& texts) {
    ImGuiIO& io = ImGui::GetIO();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    for (const std::string& text : texts) builder.AddText(text.c_str());
    // The builder's ranges must outlive the atlas build, which happens when the first frame asks for it.
    ImVector<ImWchar>& ranges = Glyphs().ranges;
    ranges.clear();
    Glyphs().asked.clear();  // a new atlas: nothing was asked of it yet
    Glyphs().pending.clear();
    Glyphs().pendingSizes.clear();
    Glyphs().family.clear();
    EmojiGlyphs::Instance().Forget();
    builder.BuildRanges(&ranges);
    // FreeType without hinting: at the exact sizes the strokes hold, and its light hinting (crisper still)
    // made the atlas build, at the first frame, five times as long with the Korean glyphs (0.97 s against
    // 0.2 s to the first frame).
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    io.Fonts->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_NoHinting;
    ImFont* largest = nullptr;
    for (float size : kFontBakeSizes) {
        ImFont* font = AddSize(*io.Fonts, size);
        if (font == nullptr) break;
        largest = font;
    }
    if (largest == nullptr) {
        platform::Log::Warning(std::string("the text font did not open: ") + kTextFontFile);
        largest = io.Fonts->AddFontDefault();
    }
    return largest;
}

float DrawnPixels(float pixels) { return std::max(1.f, std::round(pixels)); }

ImFont* SizedFont(ImFont* font, float pixels) {
    if (!InFamily(font) || font->ContainerAtlas == nullptr) return font;
    pixels = DrawnPixels(pixels);
    ImFont* best = nullptr;
    ImFont* smallest = nullptr;
    for (ImFont* candidate : font->ContainerAtlas->Fonts) {
        if (!InFamily(candidate)) continue;
        if (candidate->FontSize == pixels) return candidate;
        if (smallest == nullptr || candidate->FontSize < smallest->FontSize) smallest = candidate;
        if (candidate->FontSize <= pixels * kSizeSlack && (best == nullptr || candidate->FontSize > best->FontSize))
            best = candidate;
    }
    Glyphs().pendingSizes.insert(static_cast<int>(pixels));
    return best != nullptr ? best : smallest;
}

std::string NoteDrawnText(ImFont* font, const std::string& text) {
    if (!InFamily(font)) return text;
    GlyphSet& glyphs = Glyphs();
    std::string drawn;
    for (const char* at = text.c_str(); *at != '\0';) {
        const char* start = at;
        const unsigned int c = NextCharacter(at);
        if (c > 0xFFFF) {
            // Beyond what the atlas can hold: its stand-in, when the emoji font has it.
            const auto standIn = EmojiGlyphs::Instance().StandIn(c);
            drawn += standIn ? Utf8(*standIn) : std::string(start, at);
            continue;
        }
        drawn.append(start, at);
        if (c < 0x80 || font->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr) continue;
        if (glyphs.asked.insert(static_cast<ImWchar>(c)).second) glyphs.pending.push_back(static_cast<ImWchar>(c));
    }
    return drawn;
}

bool TopUpGlyphs() {
    GlyphSet& glyphs = Glyphs();
    EmojiGlyphs& emoji = EmojiGlyphs::Instance();
    if (glyphs.pending.empty() && glyphs.pendingSizes.empty() && !emoji.HasNew()) return false;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(glyphs.ranges.Data);
    for (ImWchar c : glyphs.pending) builder.AddChar(c);
    glyphs.pending.clear();
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    glyphs.ranges.swap(ranges);
    for (ImFontConfig& config : atlas.ConfigData)
        if (std::strncmp(config.Name, kFamily, std::strlen(kFamily)) == 0) config.GlyphRanges = glyphs.ranges.Data;
    for (int size : glyphs.pendingSizes) AddSize(atlas, static_cast<float>(size));
    glyphs.pendingSizes.clear();
    std::vector<ImFont*> family;
    for (ImFont* font : atlas.Fonts)
        if (InFamily(font)) family.push_back(font);
    emoji.Reserve(atlas, family);
    atlas.ClearTexData();
    if (!atlas.Build()) return false;
    emoji.Paint(atlas);
    return true;
}

std::vector<std::string> TranslationTexts() {
    std::vector<std::string> texts;
    try {
        for (const auto& [language, byTerm] : TranslationSource::Read())
            for (const auto& [term, text] : byTerm) texts.push_back(text);
    } catch (const std::exception& error) {
        platform::Log::Warning(error.what());
    }
    return texts;
}

}  // namespace frontend
