#include "frontend/GameFont.h"

#include <imgui.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>

#include "frontend/EmojiGlyphs.h"
#include "frontend/FontFaces.h"
#include "platform/localization/Localization.h"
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
    std::map<const ImFont*, float> family;
    std::string language;  // the language the faces are ordered for
    bool withChinese = false;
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

bool IsFamilyConfig(const ImFontConfig& config) {
    return std::strncmp(config.Name, kFamily, std::strlen(kFamily)) == 0;
}

// A size of the family; its faces are given by ArrangeFaces. Nothing when the first face cannot be read.
ImFont* AddSize(ImFontAtlas& atlas, float size) {
    if (LoadFace(FaceOrder(Glyphs().language, Glyphs().withChinese).front()).bytes == nullptr) return nullptr;
    ImFont* font = IM_NEW(ImFont);
    font->FontSize = size;
    atlas.Fonts.push_back(font);
    Glyphs().family.emplace(font, size);
    return font;
}

// Gives every size of the family its faces, in the order the current language and the characters drawn ask
// for: the first gives the size its line height and each glyph comes from the first face that has it. The
// configurations point at the files' bytes, which the atlas neither copies nor frees.
void ArrangeFaces(ImFontAtlas& atlas) {
    GlyphSet& glyphs = Glyphs();
    ImVector<ImFontConfig> kept;
    for (const ImFontConfig& config : atlas.ConfigData)
        if (!IsFamilyConfig(config)) kept.push_back(config);
    atlas.ConfigData.swap(kept);
    const std::vector<platform::Typeface> order = FaceOrder(glyphs.language, glyphs.withChinese);
    for (const auto& [font, size] : glyphs.family) {
        bool first = true;
        for (platform::Typeface typeface : order) {
            const FaceBytes face = LoadFace(typeface);
            if (face.bytes == nullptr) continue;
            ImFontConfig config;
            config.FontData = const_cast<unsigned char*>(face.bytes->data());
            config.FontDataSize = static_cast<int>(face.bytes->size());
            config.FontDataOwnedByAtlas = false;
            config.FontNo = face.index;
            config.SizePixels = size;
            config.OversampleH = 1;
            config.GlyphRanges = glyphs.ranges.Data;
            config.MergeMode = !first;
            config.DstFont = const_cast<ImFont*>(font);
            std::snprintf(config.Name, sizeof(config.Name), "%s%g", kFamily, static_cast<double>(size));
            atlas.ConfigData.push_back(config);
            first = false;
        }
    }
    atlas.ClearTexData();
}

// The language screen names every language in its own words, whatever the current one.
bool IsLanguageLabel(const std::string& term) {
    return std::any_of(platform::kLanguages.begin(), platform::kLanguages.end(),
                       [&term](const platform::Language& language) { return language.labelTerm == term; });
}

// ImGui's default ranges (Basic Latin and Latin-1), as a text.
std::string LatinCharacters() {
    std::string latin;
    for (ImWchar c = 0x20; c <= 0xFF; ++c)
        if (c < 0x7F || c >= 0xA0) latin += Utf8(c);
    return latin;
}

bool InFamily(const ImFont* font) { return font != nullptr && Glyphs().family.contains(font); }

// The characters of `texts` added to the family's ranges.
void AddCharacters(const std::vector<std::string>& texts) {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(Glyphs().ranges.Data);
    for (const std::string& text : texts) builder.AddText(text.c_str());
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    Glyphs().ranges.swap(ranges);
}

// A language chosen since the last build: its texts' characters join, and its own face goes first. A
// Chinese character drawn brings the Chinese face in.
bool FollowLanguage() {
    GlyphSet& glyphs = Glyphs();
    bool changed = false;
    const std::string& current = platform::Localization::CurrentLanguage();
    if (glyphs.language != current) {
        glyphs.language = current;
        AddCharacters(TranslationTexts());
        changed = true;
    }
    const bool chineseDrawn = std::any_of(glyphs.pending.begin(), glyphs.pending.end(),
                                          [](ImWchar c) { return IsChineseCharacter(c); });
    if (chineseDrawn && !glyphs.withChinese) glyphs.withChinese = changed = true;
    return changed;
}

}  // namespace

ImFont* BuildGameFont(const std::vector<std::string>& texts) {
    ImGuiIO& io = ImGui::GetIO();
    GlyphSet& glyphs = Glyphs();
    // The ranges must outlive the atlas build, which happens when the first frame asks for it.
    glyphs.ranges.clear();
    glyphs.ranges.push_back(0);
    glyphs.asked.clear();  // a new atlas: nothing was asked of it yet
    glyphs.pending.clear();
    glyphs.pendingSizes.clear();
    glyphs.family.clear();
    glyphs.language = platform::Localization::CurrentLanguage();
    glyphs.withChinese = false;
    EmojiGlyphs::Instance().Forget();
    std::vector<std::string> covered{LatinCharacters()};
    covered.insert(covered.end(), texts.begin(), texts.end());
    AddCharacters(covered);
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
    if (largest == nullptr) return io.Fonts->AddFontDefault();
    ArrangeFaces(*io.Fonts);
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
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // A family that never opened (the default font stands in), or one of an atlas gone, has nothing to add.
    if (std::none_of(atlas.Fonts.begin(), atlas.Fonts.end(), InFamily)) return false;
    const bool facesChanged = FollowLanguage();
    if (!facesChanged && glyphs.pending.empty() && glyphs.pendingSizes.empty() && !emoji.HasNew()) return false;
    std::vector<std::string> pending;
    for (ImWchar c : glyphs.pending) pending.push_back(Utf8(c));
    AddCharacters(pending);
    glyphs.pending.clear();
    for (int size : glyphs.pendingSizes) AddSize(atlas, static_cast<float>(size));
    glyphs.pendingSizes.clear();
    ArrangeFaces(atlas);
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
        const platform::Localization::Terms terms = TranslationSource::Read();
        for (const auto& [language, byTerm] : terms) {
            const bool shown = language == platform::Localization::CurrentLanguage() ||
                               language == platform::Localization::kFallbackLanguage;
            for (const auto& [term, text] : byTerm)
                if (shown || IsLanguageLabel(term)) texts.push_back(text);
        }
    } catch (const std::exception& error) {
        platform::Log::Warning(error.what());
    }
    return texts;
}

}  // namespace frontend
