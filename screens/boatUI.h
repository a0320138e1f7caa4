#pragma once

#include <cstdint>

#include "economy/ParkPurchases.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/PressOnce.h"
#include "ui/UIBase.h"

// The bus screen "boat": the two bus upgrades, bus size (visitors per bus) and bus frequency (seconds between
// buses), with their effect, level and price; either's next level is bought with gold.
class boatUI : public UIBase {
public:
    static constexpr const char* kName = "boat";
    // Size 13 brings 49 visitors a bus; no bigger bus exists.
    static constexpr int32_t kMaxSizeLevel = ParkPurchases::kMaxBusSizeLevel;

    platform::Text* sizeText = nullptr;
    platform::Text* frequencyText = nullptr;
    platform::Button* sizeButton = nullptr;
    platform::Button* frequencyButton = nullptr;
    platform::Text* sizeBtnCost = nullptr;  // found inside sizeButton at Init
    platform::Text* frequencyBtnCost = nullptr;
    platform::Slider* sizeSlider = nullptr;
    platform::Slider* frequencySlider = nullptr;
    platform::Button* closeBtn = nullptr;

    // The highest frequency level: one below the start of the scale, so a bus comes at least a second apart.
    static int32_t MaxFrequencyLevel();

    void Init() override;
    void AfterShow() override;
    void Hide() override;
    void Refresh();

private:
    // Dims the price buttons the gold cannot pay.
    void ShowPrices();
    void OnSize();
    void OnFrequency();

    PressOnce _sizePress;
    PressOnce _frequencyPress;
};
