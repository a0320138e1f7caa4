#pragma once

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "settings/TranslatedTexts.h"
#include "ui/UIBase.h"

// The credits ("credit"): who made the game and every library, font and sound it ships with, with their
// licences, read from the shipped document "docs/credits.txt", in two columns split between paragraphs.
class creditUI : public UIBase {
public:
    static constexpr const char* kName = "credit";
    static constexpr const char* kDocument = "docs/credits";

    platform::Text* creditTxt = nullptr;  // the first column
    platform::Text* creditTxt2 = nullptr;  // the second
    platform::Button* closeBtn = nullptr;
    TranslatedTexts texts;

    void Init() override;
    void AfterShow() override;

    // The document cut at the paragraph break nearest its middle.
    static std::pair<std::string, std::string> Columns(const std::string& document);

    static creditUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
