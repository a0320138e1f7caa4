#include "frontend/GameFont.h"

#include <imgui.h>
#include <imgui_freetype.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "frontend/FontFiles.h"
#include "platform/Log.h"
#include "tables/TranslationSource.h"

namespace frontend {
namespace {

// Each size of the family carries this name, with its size after it.
constexpr const char* kFamily = "game-text-";

bool InFamily(const ImFont* font) {
    return font != nullptr && font->ConfigData != nullptr &&
           std::strncmp(font->ConfigData->Name, kFamily, std::strlen(kFamily)) == 0;
}

}  // namespace

ImFont* BuildGameFont(const std::vector<std::string>& texts) {
    ImGuiIO& io = ImGui::GetIO();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    for (const std::string& text : texts) builder.AddText(text.c_str());
    // The builder's ranges must outlive the atlas build, which happens when the first frame asks for it.
    static ImVector<ImWchar> ranges;
    ranges.clear();
    builder.BuildRanges(&ranges);
    // FreeType without hinting: at the exact sizes the strokes hold, and its light hinting (crisper still)
    // made the atlas build, at the first frame, five times as long with the Korean glyphs.
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    io.Fonts->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_NoHinting;
    ImFont* largest = nullptr;
    for (float size : kFontBakeSizes) {
        ImFontConfig config;
        config.OversampleH = 1;
        std::snprintf(config.Name, sizeof(config.Name), "%s%g", kFamily, static_cast<double>(size));
        ImFont* font = io.Fonts->AddFontFromFileTTF(kTextFontFile, size, &config, ranges.Data);
        if (font == nullptr) break;
        largest = font;
    }
    if (largest == nullptr) {
        platform::Log::Warning(std::string("the text font did not open: ") + kTextFontFile);
        largest = io.Fonts->AddFontDefault();
    }
    return largest;
}

ImFont* SizedFont(ImFont* font, float pixels) {
    if (!InFamily(font) || font->ContainerAtlas == nullptr) return font;
    ImFont* best = nullptr;
    ImFont* smallest = nullptr;
    for (ImFont* candidate : font->ContainerAtlas->Fonts) {
        if (!InFamily(candidate)) continue;
        if (smallest == nullptr || candidate->FontSize < smallest->FontSize) smallest = candidate;
        if (candidate->FontSize <= pixels * kSizeSlack && (best == nullptr || candidate->FontSize > best->FontSize))
            best = candidate;
    }
    return best != nullptr ? best : smallest;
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
