#pragma once

#include <array>
#include <cstdint>

#include "economy/RouletteRules.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/Text.h"
#include "rewards/RewardedOffer.h"
#include "ui/UIBase.h"

// The roulette "roulette": after an ad the wheel turns 20 to 29 steps of 22.5 degrees, slowing down, and pays
// the diamonds of the place it stops at; five spins a day.
//
// A spin the player watched the ad for always pays: it goes on while the screen is closed, and its steps are
// saved the moment the reward is earned, so a game that ends mid-spin pays it at the next start. Only one
// spin turns the wheel at a time, however often the screen is opened.
class rouletteUI : public UIBase {
public:
    static constexpr const char* kName = "roulette";
    // The rule's numbers, as the wheel shows them.
    static constexpr float kStepDegrees = RouletteRules::kStepDegrees;
    static constexpr int32_t kFewestSteps = RouletteRules::kFewestSteps;
    static constexpr int32_t kMostSteps = RouletteRules::kMostSteps;
    static constexpr std::array<int32_t, 8> kPrizes = RouletteRules::kPrizes;

    platform::RectArea* spinImg = nullptr;  // the wheel; the prize labels turn with it
    platform::Button* spinBtn = nullptr;
    platform::Text* spinText = nullptr;  // found inside spinBtn at Init
    std::array<platform::RectArea*, 8> prizeLabels{};
    int32_t randomValue = 0;
    platform::RoutineHandle spin;  // the spin in progress

    void Init() override;
    void AfterShow() override;
    void Hide() override;
    void LateUpdate() override;
    platform::Routine CoSpin();
    bool IsSpinning() const;
    // Starts the spin of `steps` steps the player has earned; the steps are saved before the wheel moves.
    void StartSpin(int32_t steps);

    // The wait after step `i` of a spin of `steps` steps, in seconds.
    static float StepWait(int32_t i, int32_t steps);
    // Where a spin of `steps` steps from angle 0 comes to rest, in whole degrees.
    static int32_t FinalAngle(int32_t steps);
    // The diamonds of a resting angle; 0 for an angle between places.
    static int32_t Prize(int32_t angle) { return RouletteRules::Prize(angle); }
    // The wheel's angle read as the nearest whole number of degrees, 0 to 359.
    static int32_t ReadAngle(float rotation);

private:
    void Spin();
    platform::Routine CoPayEarlierSpin();
    void Turn();
    void Settle(int32_t angle);
    // The button with the spins left; with none, dimmed, with the time until the next day's spins.
    void ShowIdle();
    platform::Routine CoCountDown();
    RewardedOffer _offer;
    platform::RoutineHandle _countDown;
    float _rotation = 0.f;  // the wheel's angle, kept here so a spin reads the angle it turned to
};
