/*
 * Checks what a field shop screen shows, what a collection pays and when the shop's clock starts
 * again, by driving the real screen inside a RewardWorld. A test puts a shop with a chosen last
 * collection time into the economy, hands it to the screen through OpenOn and notes receivedgold
 * before clicking, since the payment is judged against the player's starting 500 gold plus that
 * amount. Ads run on world time, so frames or seconds have to pass between a click on the ad
 * button and the check of its reward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/ExtensionMethods.h"
#include "rewards/RewardWorld.h"

namespace {

using rewardtest::Ending;
using rewardtest::RewardWorld;

constexpr int kCafeUpgrade = 6;  // the diamond upgrade "diamond_cafe" of the economy world

User& Player() { return RewardWorld::Player(); }

// An owned field shop last emptied `secondsAgo` seconds before now.
std::shared_ptr<ItemTable::Data> OwnShop(RewardWorld& world, int key, const char* name, double secondsAgo) {
    auto item = world.economy.AddItem(EItemType::FieldShop);
    item->key = key;
    item->name = name;
    item->desc = std::string(name) + "_desc";
    // Kept in milliseconds, in 64 bits: the case of 1e9 seconds becomes 1e12, far beyond an int32.
    item->fieldshopgettime = world.Now() - static_cast<int64_t>(secondsAgo * 1000.0);
    return item;
}

// The half second is earning time as well: it adds 0.5 * 0.05 = 0.025 gold to a shop below the
// cap.
void OpenOn(RewardWorld& world, std::shared_ptr<ItemTable::Data> item) {
    world.screens.fieldshop->SetData(std::move(item));
    world.Seconds(0.5);
}

struct TakingsCase {
    const char* name;
    double secondsAgo;  // negative: the last collection lies in the future, after the clock was set back
    int level;
    double gold;  // at 50 gold a minute
};

// One second is worth 50 / 1000 = 0.05 gold, so 1800 seconds give 90, and upgrade level 10 adds a
// tenth to make 99. Five hours stop at the cap of 7200 seconds, 7200 * 0.05 = 360.
TEST(FieldShop, TakingsGrowWithTimeAndTheUpgradeUpToTwoHoursAndNeverBelowZero) {
    const TakingsCase cases[] = {
        {"half an hour", 1800, 0, 90.0},
        {"half an hour, upgrade 10", 1800, 10, 99.0},
        {"five hours", 5 * 3600, 0, 360.0},
        {"clock far ahead", 1e9, 0, 360.0},
        {"clock set back an hour", -3600, 0, 0.0},
    };
    for (const TakingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps the upgrade level and the shop of one case out of the
        // next.
        RewardWorld world;
        world.economy.SetUpgradeLevel(kCafeUpgrade, c.level);
        // Half a second passes while the screen opens; shops under two hours old take it too.
        OpenOn(world, OwnShop(world, 11, "cafe", c.secondsAgo - 0.5));
        EXPECT_NEAR(world.screens.fieldshop->receivedgold, c.gold, 0.05);
        EXPECT_EQ(world.screens.fieldshop->countText->text,
                  ExtensionMethods::ToCurrencyString(world.screens.fieldshop->receivedgold));
        EXPECT_GE(world.screens.fieldshop->receivedgold, 0.0);
    }
}

TEST(FieldShop, AnAdCollectsWhatWasShownRestartsTheShopAndClosesTheScreenByName) {
    RewardWorld world;
    auto cafe = OwnShop(world, 11, "cafe", 1800);
    // The HUD goes up first so that the navigation history has an entry of its own below the shop
    // screen's.
    world.Open(mainUI::kName);
    OpenOn(world, cafe);
    const double shown = world.screens.fieldshop->receivedgold;
    world.screens.fieldshop->watchAdBtn->Click();
    world.Frames(3);
    EXPECT_NEAR(Player().gold.Value(), 500.0 + shown, 1e-9);
    EXPECT_FALSE(world.IsShown(fieldshopUI::kName));
    EXPECT_EQ(platform::ScreenRegistry::Current().navigationHistoryCount(), 1u)
        << "only the HUD's entry is left: the next back press is not spent on the closed screen";
    // The same shop again: only the few frames of the ad and the half second of opening have been
    // earned since, about 0.03 gold.
    OpenOn(world, cafe);
    EXPECT_LT(world.screens.fieldshop->receivedgold, 0.05);
}

// The ad counts down while the player closes the screen and opens another shop: the reward pays the shop and
// the takings the player asked for, once.
TEST(FieldShop, ARewardArrivingLatePaysItsOwnShopOnce) {
    RewardWorld world(Ending::Countdown, 2.0);
    auto cafe = OwnShop(world, 11, "cafe", 1800);
    auto souvenir = OwnShop(world, 12, "souvenir", 3600);
    OpenOn(world, cafe);
    const double cafeTakings = world.screens.fieldshop->receivedgold;
    world.screens.fieldshop->watchAdBtn->Click();
    world.Back();
    // Opening takes half a second of the two-second countdown, so the ad is still running when the
    // screen changes to the other shop.
    OpenOn(world, souvenir);
    world.Seconds(4.0);
    // The cafe's half hour is worth about 90 gold and the souvenir shop's hour about 180, so
    // paying from the shop now on screen would show here.
    EXPECT_NEAR(Player().gold.Value(), 500.0 + cafeTakings, 1e-9);
    EXPECT_GT(cafe->fieldshopgettime, souvenir->fieldshopgettime);
    EXPECT_FALSE(world.IsShown(fieldshopUI::kName)) << "the reward closes the screen it finds still open";
    // A second wait, long after the reward, would bring out a repeated payment.
    world.Seconds(4.0);
    EXPECT_NEAR(Player().gold.Value(), 500.0 + cafeTakings, 1e-9);
}

TEST(FieldShop, ANewShopWhileTheScreenIsOpenIsShownAtOnce) {
    RewardWorld world;
    auto cafe = OwnShop(world, 11, "cafe", 1800);
    auto food = OwnShop(world, 13, "food", 600);
    OpenOn(world, cafe);
    // No time passes between this call and the checks, so SetData itself has to redraw the texts
    // and the takings.
    world.screens.fieldshop->SetData(food);
    EXPECT_EQ(world.screens.fieldshop->title->text, "food");
    EXPECT_EQ(world.screens.fieldshop->desc->text, "food_desc");
    EXPECT_EQ(world.screens.fieldshop->hireBtnText->text, "food_hire_text");
    // The food stand's own ten minutes (its upgrade is not in this world's table, so it is not raised).
    EXPECT_NEAR(world.screens.fieldshop->receivedgold, 600.0 * 50 / 1000, 0.05);
}

TEST(FieldShop, StaffCollectWithoutAnAdAndHiringFromTheScreenSwapsThePanelsAtOnce) {
    RewardWorld world;
    fieldshopUI& screen = *world.screens.fieldshop;
    auto cafe = OwnShop(world, 11, "cafe", 1800);
    OpenOn(world, cafe);
    EXPECT_TRUE(screen.adsTr->activeSelf());
    EXPECT_FALSE(screen.noadsTr->activeSelf());
    screen.getBtn->Click();
    EXPECT_DOUBLE_EQ(Player().gold.Value(), 500.0) << "no staff, no collecting without an ad";

    // The screen is already open and no frame follows, so the panels must react to the change of
    // ownership itself.
    world.economy.Own(EPaymentType::cafe);
    EXPECT_FALSE(screen.adsTr->activeSelf());
    EXPECT_TRUE(screen.noadsTr->activeSelf());
    EXPECT_EQ(screen.noadsText->text, "cafe_noads_text");
    const double shown = screen.receivedgold;
    screen.getBtn->Click();
    // The first click has emptied the shop and closed the screen, so this one must add nothing.
    screen.getBtn->Click();
    EXPECT_NEAR(Player().gold.Value(), 500.0 + shown, 1e-9);
    EXPECT_FALSE(world.IsShown(fieldshopUI::kName));
}

TEST(FieldShop, ACollectionIsKeptAcrossARestart) {
    RewardWorld world;
    auto cafe = OwnShop(world, 11, "cafe", 3600);
    world.game.file().Sync();
    OpenOn(world, cafe);
    world.screens.fieldshop->watchAdBtn->Click();
    world.Frames(3);
    const double gold = Player().gold.Value();
    world.Restart();
    EXPECT_DOUBLE_EQ(Player().gold.Value(), gold);
    // Stops the test before begin() is dereferenced on an empty map, and makes sure the entry read
    // is the cafe.
    ASSERT_EQ(Player().useritems.size(), 1u);
    const auto& loaded = Player().useritems.begin()->second;
    // Within one second of now, in milliseconds; a collection that was lost would leave the time
    // an hour back.
    EXPECT_GE(loaded->fieldshopgettime, world.Now() - 1000);
}

}  // namespace
