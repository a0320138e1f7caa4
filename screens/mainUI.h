#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "economy/TimeZoneUtility.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "tables/ShopTable.h"
#include "ui/CountUp.h"
#include "ui/UIBase.h"

// The HUD "main" that stays over the park: gold with the income per minute, diamonds and the player's name;
// two side buttons that come up by themselves when the park is quiet or crowded; the timed sale with its
// countdown; and the starter package offer. It also decides which sale of the shop table is running.
class mainUI : public UIBase {
public:
    static constexpr const char* kName = "main";
    // How long a newly offered sale runs.
    static constexpr int64_t kSaleMilliseconds = 172'800'000;

    platform::Text* goldTxt = nullptr;
    platform::Text* diamondTxt = nullptr;
    platform::Text* nameTxt = nullptr;
    platform::Button* arrivedBtn = nullptr;  // opens the extra-visitors offer
    platform::Button* billingBtn = nullptr;  // opens the fast-billing offer
    platform::Button* saleBtn = nullptr;
    platform::Text* saleBtnText = nullptr;  // found inside saleBtn at Init; shows the countdown
    platform::Button* packageBtn = nullptr;
    platform::Button* test = nullptr;   // developer button: schedules a repeating reminder
    platform::Button* test2 = nullptr;  // developer button: cancels every reminder
    int32_t arriveduitime = 0;          // seconds since the side-button routine last brought arrivedBtn up
    int32_t billinguitime = 0;
    platform::RoutineHandle saleCountdown;  // empty until a countdown starts, and again once it has ended
    std::shared_ptr<ShopTable::Data> countedSale;  // the entry the running countdown is for

    void Init() override;
    // Counts the gold on show up to the balance.
    void Update() override;

    // Once a second, for as long as the HUD lives: brings the side buttons up when their time has come.
    platform::Routine CoSideButtonAction();
    // The sale the HUD is counting down, or none.
    std::shared_ptr<ShopTable::Data> CurrentSale() const { return IsSaleCounting() ? countedSale : nullptr; }
    // Picks the running sale, shows or hides saleBtn and starts its countdown.
    void SelectSaleItem();
    // Counts the sale ending at `time` down on saleBtn, then lets the selection pick again.
    platform::Routine CoSaleBtn(TimeZoneUtility::UtcDateTime time);

    // The gold line: the balance, two blanks, then the income per minute drawn smaller.
    static std::string GoldText(double gold, double goldPerMinute);
    // The sale's time left as the player reads it, with whole days in front ("1d 23:59:59").
    static std::string SpanText(std::chrono::milliseconds span);

private:
    // The HUD's button named after the screen it opens, wherever its part of the HUD holds it.
    platform::Button* HudButton(const std::string& name);
    void BindGoods();
    void WriteGold();
    void BindDeveloperButtons();
    void OpenStarterPackage() const;
    void WatchHandOver();
    void WatchPackages();
    bool IsSaleCounting() const;
    static std::shared_ptr<ShopTable::Data> PickSale();

    CountUp _gold;
    double _goldPerMinute = 0.0;  // taken at the last change of the balance
    double _goldOnShow = 0.0;
};
