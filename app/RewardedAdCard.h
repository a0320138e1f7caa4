#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "ui/UIBase.h"

namespace platform {
class LocalRewardedAd;
}

// The game's own rewarded ad as the player watches it: the screen "rewardedad", a card over the whole
// window with a tip or one of the shop's packages and its picture, the seconds left and a close button. It
// opens by itself when the local ad service shows an ad and closes when the ad ends: when the countdown runs
// out (the reward is earned) or when the player closes it first with the button or the back key (no reward).
// While it is up, its backdrop takes every press, so nothing under it can be touched.
class RewardedAdCard : public UIBase {
public:
    static constexpr const char* kName = "rewardedad";
    static constexpr int kSortingOrder = 300;

    // What one ad shows: texts by translation term, a picture of the item bundle.
    struct Offer {
        std::string title;
        std::string body;
        std::string picture;
    };

    platform::Text* titleTxt = nullptr;
    platform::Text* bodyTxt = nullptr;
    platform::Text* countdownTxt = nullptr;
    platform::Picture* offerImg = nullptr;
    platform::Button* closeBtn = nullptr;

    static RewardedAdCard& Create(platform::Engine& engine, platform::Transform* canvas);
    // The tips, then the shop's packages; the ads show them in turn.
    static std::vector<Offer> Offers();

    void Init() override;
    void Update() override;
    void Hide() override;

private:
    void Open(std::shared_ptr<platform::LocalRewardedAd> ad);
    static void Close();
    void ShowCountdown();

    std::shared_ptr<platform::LocalRewardedAd> _ad;
    size_t _opened = 0;  // ads shown so far, which picks the next offer
};
