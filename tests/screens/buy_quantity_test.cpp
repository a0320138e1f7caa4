#include <gtest/gtest.h>

#include <string>

#include "economy/ParkPurchases.h"
#include "platform/storage/StoredSettings.h"
#include "screens/BuyQuantity.h"
#include "screens/ParkScreensWorld.h"
#include "screens/aroundviewUI.h"
#include "screens/zooinfoUI.h"

namespace {

using parktest::ParkScreensWorld;

constexpr int kHorse = 1;

platform::Button& Toggle(zooinfoUI& info) {
    return *info.transform().Find("quantityBtn")->gameObject().GetComponent<platform::Button>();
}

// The horse bought and revealed, the enclosure screen on it again.
zooinfoUI& OwnHorse(ParkScreensWorld& world) {
    auto& info = world.screen<zooinfoUI>();
    info.item.SetValueAndForceNotify(GameDocument::GetItemRecord(kHorse));
    ParkScreensWorld::Open(zooinfoUI::kName);
    world.engine.Step();
    world.Press(*info.makeBtn);
    world.engine.Run(2.0);
    world.Press(*world.screen<aroundviewUI>().closeBtn);
    return info;
}

// The toggle goes x1 -> x10 -> x100 -> max and the price button follows it; ten levels at once that pass level
// 10 bring the second model, and max pays for what the gold covers, models up to the last one included.
TEST(BuyQuantity, TheToggleSetsWhatOnePressBuysAndTheButtonShowsItsPriceAndLevel) {
    ParkScreensWorld world;
    world.Start();
    zooinfoUI& info = OwnHorse(world);
    ASSERT_EQ(world.Models("horse"), 1);
    ParkScreensWorld::Player().gold.SetValue(10'000'000.0);
    const Purchase horse{Purchase::Kind::Animal, kHorse};

    world.Press(Toggle(info));
    EXPECT_EQ(platform::StoredSettings::Current().GetInt(BuyQuantity::kSetting, -1), 10);
    EXPECT_EQ(ParkScreensWorld::TextOf(Toggle(info)), "x10");
    EXPECT_EQ(ParkScreensWorld::TextOf(*info.makeBtn), "4,620\n+10: Lv. 11") << "300 for level 1, then 360 up to 600";
    world.Press(*info.makeBtn);
    EXPECT_EQ(ParkPurchases::Level(horse), 11);
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 10'000'000.0 - 4'620.0);
    EXPECT_EQ(world.Models("horse"), 2) << "level 10 was passed";

    world.Press(Toggle(info));
    world.Press(Toggle(info));
    EXPECT_EQ(BuyQuantity::Stored(), BuyQuantity::Choice::Max);
    const int64_t affordable = ParkPurchases::Affordable(horse, ParkScreensWorld::Player().gold.Value(), 1'000'000);
    ASSERT_GT(affordable, 100);
    world.Press(*info.makeBtn);
    EXPECT_EQ(ParkPurchases::Level(horse), 11 + affordable);
    EXPECT_LT(ParkScreensWorld::Player().gold.Value(), ParkPurchases::Price(horse)) << "not one more level is paid for";
    EXPECT_EQ(world.Models("horse"), ZooPlaneController::kMostAnimals) << "levels 20 and 30 passed at once";

    // With too little gold max still offers one level, and its press tells the shortage.
    ParkScreensWorld::Player().gold.SetValue(1.0);
    world.engine.Step();
    EXPECT_EQ(BuyQuantity::Levels(horse), 1);
    world.Press(Toggle(info));
    EXPECT_EQ(ParkScreensWorld::TextOf(Toggle(info)), "x1");
    BuyQuantity::Store(BuyQuantity::Choice::One);
}

}  // namespace
