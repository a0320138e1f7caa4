#include "frontend/GameFont.h"

#include <imgui.h>

#include <stdexcept>

#include "frontend/FontFiles.h"
#include "platform/Log.h"
#include "tables/TranslationSource.h"

namespace frontend {

ImFont* BuildGameFont(const std::vector<std::string>& texts) {
    ImGuiIO& io = ImGui::GetIO();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    for (const std::string& text : texts) builder.AddText(text.c_str());
    // The builder's ranges must outlive the atlas build, which happens when the first frame asks for it.
    static ImVector<ImWchar> ranges;
    ranges.clear();
    builder.BuildRanges(&ranges);
    ImFontConfig config;
    config.OversampleH = 1;
    ImFont* font = io.Fonts->AddFontFromFileTTF(kTextFontFile, kFontBakeSize, &config, ranges.Data);
    if (font == nullptr) {
        platform::Log::Warning(std::string("the text font did not open: ") + kTextFontFile);
        font = io.Fonts->AddFontDefault();
    }
    return font;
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
