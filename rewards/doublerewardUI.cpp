#include "rewards/doublerewardUI.h"

#include <chrono>
#include <string>

#include "economy/GameDocument.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "rewards/RewardClock.h"
#include "screens/mainUI.h"

namespace {

User& Player() { return Singleton<DataManager>::Instance().USER; }
GameDocument& Document() { return Singleton<GameDocument>::Instance(); }
void Save() { Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::DoubleGold); }

void SetShown(platform::Behaviour* widget, bool shown) {
    if (widget != nullptr) widget->gameObject().SetActive(shown);
}

bool IsRunning() { return Player().doublegoldtime.Value() > RewardClock::Now(); }

}  // namespace

void doublerewardUI::Init() {
    UIBase::Init();
    if (gauge != nullptr) gauge->SetMaxValue(static_cast<float>(kAdsPerDay));
    // Done before Bind, so the countdown starts from an end that is already limited.
    RewardClock::HoldWithin(Player().doublegoldtime, kLongestPeriod, ESaveType::DoubleGold);
    Bind();
}

void doublerewardUI::Bind() {
    auto& bag = gameObject().Disposables();
    if (adsBtn != nullptr) bag.Add(adsBtn->onClick().Subscribe([this](const platform::Unit&) { WatchAd(); }));
    if (getBtn != nullptr) bag.Add(getBtn->onClick().Subscribe([this](const platform::Unit&) { TakeBonus(); }));
    // One countdown at a time: a running one reads the new end at once and goes on with it.
    bag.Add(Player().doublegoldtime.Subscribe([this](int64_t) {
        if (!IsRunning()) return;
        SetShown(remaintime, true);
        // Starting a second routine here would leave two of them writing the same text, and
        // timerHandle would know just the later one.
        if (IsCounting()) {
            ShowTimeLeft();
        } else {
            timerHandle = StartCoroutine(CoShowDoubleTime());
        }
    }));
    bag.Add(Player().doublegoldcount.SkipFirst().Subscribe([this](int32_t count) { ShowCount(count); }));
    // SkipFirst drops the value delivered on subscribing, so the unchanged count is announced by
    // force to draw the gauge.
    Player().doublegoldcount.SetValueAndForceNotify(Player().doublegoldcount.Value());
}

void doublerewardUI::AfterShow() {
    UIBase::AfterShow();
    Refresh();
}

void doublerewardUI::Refresh() {
    const User& user = Player();
    const int32_t count = user.doublegoldcount.Value();
    ShowCount(count);
    SetShown(remaintime, IsRunning());
    // Three cases: below kAdsPerDay the ad button shows, at the limit the bonus button, and once
    // the bonus is taken neither.
    SetShown(adsBtn, count < kAdsPerDay);
    SetShown(getBtn, count >= kAdsPerDay && !user.doublegoldgetreward.Value());
}

void doublerewardUI::Addtime() { DoubleGoldRules::AddPeriod(RewardClock::Now()); }

void doublerewardUI::WatchAd() {
    if (Player().doublegoldcount.Value() >= kAdsPerDay) return;
    // Time and count change when the reward arrives, not at the press, so an ad that earns nothing
    // leaves both alone.
    _offer.Request([this] {
        Addtime();
        Refresh();
        Save();
        Document().LogEvent("reward_doublegold");
    });
}

void doublerewardUI::TakeBonus() {
    if (!DoubleGoldRules::TakeBonus()) return;
    Save();
    Refresh();
}

void doublerewardUI::ShowCount(int32_t count) {
    if (gauge != nullptr) gauge->SetValue(static_cast<float>(count));
    if (gaugeText != nullptr) gaugeText->text = std::to_string(count) + "/" + std::to_string(kAdsPerDay);
}

// A handle alone is not enough, since its routine may have stopped; the engine is asked as well.
bool doublerewardUI::IsCounting() const {
    return timerHandle && gameObject().engine().routines().IsRunning(timerHandle);
}

// Returns false once the period is over and then leaves the text as it was; the routine uses that
// to end.
bool doublerewardUI::ShowTimeLeft() {
    const int64_t left = RewardClock::Remaining(Player().doublegoldtime.Value());
    if (left > 0 && remaintime != nullptr) remaintime->text = mainUI::SpanText(std::chrono::milliseconds(left));
    return left > 0;
}

// When the period runs out while the screen is open, the time goes away rather than standing at zero.
platform::Routine doublerewardUI::CoShowDoubleTime() {
    while (true) {
        // Repeated at each pass, so a clock set back during the countdown is caught at the next
        // one.
        RewardClock::HoldWithin(Player().doublegoldtime, kLongestPeriod, ESaveType::DoubleGold);
        if (!ShowTimeLeft()) break;
        co_await platform::WaitForSeconds(1.0);
    }
    SetShown(remaintime, false);
    // Cleared so that the next period starts a new countdown.
    timerHandle = {};
}
