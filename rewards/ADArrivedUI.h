#pragma once

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/RewardedOffer.h"
#include "ui/UIBase.h"

class mainUI;

// The extra-visitors offer "adarrived": a bus of 20 or more visitors for an ad, or for nothing once the player
// owns the marketing package. The number is drawn when the screen opens; each opening's bus comes once.
class ADArrivedUI : public UIBase {
public:
    static constexpr const char* kName = "adarrived";

    mainUI* hud = nullptr;  // whose arrivedBtn goes away when this screen closes
    int32_t randomarrived = 0;
    platform::Text* customerText = nullptr;
    platform::GameObject* adsTr = nullptr;    // while the package is not owned
    platform::GameObject* noadsTr = nullptr;  // while it is
    platform::Button* watchAdBtn = nullptr;
    platform::Button* getBtn = nullptr;
    platform::Button* buyMarketerBtn = nullptr;

    void Init() override;
    void AfterShow() override;
    void Hide() override;
    // Shows the panel that fits the packages the player owns.
    void Refresh();

private:
    void WatchAd();
    void Take();
    void SendBus(int32_t visitors);
    void OpenPackage() const;
    RewardedOffer _offer;
    bool _taken = true;  // this opening's bus has come; a new opening draws a new offer
};
