#pragma once

#include "economy/OfflineRules.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/BackKeyAction.h"
#include "ui/UIBase.h"

// The offline takings "offline": how long the park was away and the gold it earned meanwhile, collected once
// plainly, twice after a rewarded ad or three times for 30 diamonds; it also offers the offline package,
// which raises the cap. A clock that reads earlier than the leaving time counts nothing and says so.
class offlineUI : public UIBase {
public:
    static constexpr const char* kName = "offline";
    static constexpr int kDiamondPrice = OfflineRules::kDiamondPrice;

    platform::Text* offlinegold = nullptr;
    platform::Button* watchADBtn = nullptr;
    platform::Text* watchADBtnText = nullptr;  // found inside watchADBtn at Init
    platform::Button* diamondBtn = nullptr;
    platform::Text* diamondBtnText = nullptr;  // found inside diamondBtn at Init
    platform::Button* upgradeBtn = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Text* closeBtnText = nullptr;
    platform::Text* titleText = nullptr;
    platform::Text* upgradeBtnText = nullptr;  // found inside upgradeBtn at Init
    platform::Text* ownedText = nullptr;       // what the owned package does, in paymentTr
    platform::GameObject* nonpaymentTr = nullptr;  // shown while the package is not owned
    platform::GameObject* paymentTr = nullptr;     // shown while it is

    void Init() override;
    // While it is shown, the back key collects plainly, as the screen's own Collect does.
    void AfterShow() override;
    void Hide() override;
    void Refresh();
    void Retranslate() override { Refresh(); }

    // The gold waiting now: a tenth of the income for the minutes away, capped; nothing when the clock reads
    // earlier than the leaving time.
    static double Reward();
    // Whether the clock reads earlier than the moment the park was left.
    static bool IsClockBehind();

private:
    void Collect(double times);
    // The takings so far, the time away and the cap; the clock message when the clock reads behind.
    void ShowAmount();
    platform::Routine CoGrow();
    bool _collected = false;  // the takings of this absence are paid once
    BackKeyAction _backKey;
    platform::RoutineHandle _growing;
};
