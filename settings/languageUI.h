#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "settings/TranslatedTexts.h"
#include "ui/UIBase.h"

// The language choice ("language"): one toggle per language the translation content has, each named after
// its language; submitting sets and stores the language of the first toggle that is on and closes.
class languageUI : public UIBase {
public:
    static constexpr const char* kName = "language";

    // Element 0 stands for Korean, element 1 for English.
    std::vector<platform::Toggle*> toggles;
    platform::ToggleGroup* toggleGroup = nullptr;
    platform::Button* submitBtn = nullptr;
    platform::Button* closeBtn = nullptr;
    TranslatedTexts texts;

    void Init() override;
    void AfterShow() override;

    static languageUI& Create(platform::Engine& engine, platform::Transform* canvas);

private:
    void Submit();
};
