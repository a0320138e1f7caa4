#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "settings/TranslatedTexts.h"
#include "ui/UIBase.h"

// The language choice ("language"): one toggle per language the translation content has, each named after
// its language; submitting sets and stores the language of the first toggle that is on and closes.
class languageUI : public UIBase {
public:
    static constexpr const char* kName = "language";

    // One per offered language, in the order of platform::kLanguages, each named as its toggleName.
    std::vector<platform::Toggle*> toggles;
    platform::ToggleGroup* toggleGroup = nullptr;
    platform::Button* submitBtn = nullptr;
    platform::Button* closeBtn = nullptr;
    TranslatedTexts texts;

    void Init() override;
    void AfterShow() override;

    static languageUI& Create(platform::Engine& engine, platform::Transform* canvas);

    // The toggles share the panel's band between the title and the buttons below, one row each, whatever
    // their number: the `index`th of `count` on the canvas.
    static platform::Rect ToggleRect(std::size_t index, std::size_t count);
    static constexpr platform::Rect kToggleArea{100.f, 440.f, 520.f, 350.f};
    static constexpr float kToggleHeight = 100.f;
    static constexpr float kToggleGap = 16.f;

private:
    void Submit();
};
