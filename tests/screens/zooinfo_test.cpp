#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/ParkScreensWorld.h"
#include "screens/aroundviewUI.h"
#include "screens/zooinfoUI.h"

namespace {

using parktest::ParkScreensWorld;

// The same id finds the horse in the player's items and in the item table; the deer used further
// down is id 2.
constexpr int kHorse = 1;
// Quests 201 and 101 go to 1 with the first purchase, while 301 stays at 0 then and moves with a
// level-up.
constexpr int kIncomeAnimalQuest = 201;
constexpr int kUpgradeHorseQuest = 301;
constexpr int kDailyUpgradeQuest = 101;

// The enclosure screen opened as a tap on the horse's enclosure opens it: the player's horse if owned, else
// the item table's record.
zooinfoUI& OpenHorse(ParkScreensWorld& world) {
    auto& info = world.screen<zooinfoUI>();
    auto shown = ParkScreensWorld::Owned(kHorse);
    if (!shown) shown = GameDocument::GetItemRecord(kHorse);
    // The animal is set before Open, so the screen already has its record when it is shown.
    info.item.SetValueAndForceNotify(shown);
    ParkScreensWorld::Open(zooinfoUI::kName);
    world.engine.Step();
    return info;
}

TEST(ZooInfo, ANewPlayerBuysTheFirstAnimalWhichIsRevealedInTheAroundView) {
    ParkScreensWorld world;
    world.Start();
    zooinfoUI& info = OpenHorse(world);
    EXPECT_EQ(ParkScreensWorld::TextOf(*info.makeBtn), "300") << "the horse's price at level 1";
    EXPECT_FALSE(info.levelSlider->gameObject().activeSelf()) << "no progress bar for an animal not owned";
    EXPECT_FALSE(info.roundviewBtn->gameObject().activeSelf());
    EXPECT_EQ(info.pergold->text, "Horse: 303 gold/min\nBuying it: +303 gold/min for 300 gold");
    EXPECT_EQ(info.animalImg->sprite, (platform::Sprite{"horse", 1})) << "the item bundle's picture of the animal";

    world.Press(*info.makeBtn);
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 200.0);
    auto owned = ParkScreensWorld::Owned(kHorse);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->level, 1);
    EXPECT_EQ(info.item.Value(), owned) << "the screen shows the player's horse now";
    EXPECT_TRUE(ParkScreensWorld::IsShown(aroundviewUI::kName));
    EXPECT_FALSE(ParkScreensWorld::IsShown(zooinfoUI::kName));
    EXPECT_FALSE(ParkScreensWorld::IsShown("main"));
    EXPECT_EQ(world.Models("horse"), 0) << "the animal stands where the sparkles end";
    world.engine.Run(2.0);
    EXPECT_EQ(world.Models("horse"), 1);
    EXPECT_EQ(world.Enclosure(kHorse).animalcount, 1);
    EXPECT_EQ(ParkScreensWorld::QuestCount(kIncomeAnimalQuest), 1);
    EXPECT_EQ(ParkScreensWorld::QuestCount(kDailyUpgradeQuest), 1);
    EXPECT_EQ(ParkScreensWorld::QuestCount(kUpgradeHorseQuest), 0) << "a first purchase is no upgrade";

    world.Press(*world.screen<aroundviewUI>().closeBtn);
    EXPECT_FALSE(ParkScreensWorld::IsShown(aroundviewUI::kName));
    EXPECT_TRUE(ParkScreensWorld::IsShown(zooinfoUI::kName));
    EXPECT_TRUE(ParkScreensWorld::IsShown("main"));
    EXPECT_TRUE(info.roundviewBtn->gameObject().activeSelf());
    EXPECT_EQ(ParkScreensWorld::TextOf(*info.makeBtn), "300") << "the first level-up costs the base price again";
    EXPECT_EQ(info.pergold->text, "Horse: 303 gold/min\nNext level: +9 gold/min for 300 gold")
        << "300 x (1 + 2² / 100) = 312 at level 2";
    world.Press(*info.closeBtn);
    EXPECT_FALSE(ParkScreensWorld::IsShown(zooinfoUI::kName));
    // The screen hides for the reveal before the purchase is reported, and reports step10 then too; it was
    // closed again before its showing ended, so it did not report step01 a second time.
    const std::vector<std::string> steps{"step01", "step10", "step02", "step03", "step10"};
    EXPECT_EQ(world.tutorial->steps, steps);
}

// The animal to place must be fixed at the moment of purchase. If the reveal read the screen's
// current item when it ends, the horse just paid for would be placed as a deer.
TEST(ZooInfo, TheRevealPlacesTheAnimalBoughtWhenTheScreenHasMovedOnToAnotherEnclosure) {
    ParkScreensWorld world;
    world.Start();
    zooinfoUI& info = OpenHorse(world);
    world.Press(*info.makeBtn);
    platform::ScreenRegistry::Current().BackButtonEvent();  // closes the around view at once
    world.engine.Step();
    // The switch happens one frame after the purchase, well before the two seconds in which the
    // reveal ends.
    info.item.SetValueAndForceNotify(GameDocument::GetItemRecord(2));  // a tap on the deer's enclosure
    world.engine.Run(2.0);
    EXPECT_EQ(world.Models("horse"), 1);
    EXPECT_EQ(world.Models("deer"), 0);
    EXPECT_EQ(world.Enclosure(kHorse).animalcount, 1);
    EXPECT_EQ(world.Enclosure(2).animalcount, 0);
}

TEST(ZooInfo, EveryTenthLevelBringsAnotherModelUpToFour) {
    struct Case {
        int32_t from;
        int modelsBefore;
        int modelsAfter;
    };
    // All six cases fit level / 10 + 1, held at 4. From 9 to 10 gives 2 models and from 29 to 30
    // gives 4, but from 39 to 40 would give 5 and stays at 4. From 8 to 9 crosses no ten and adds
    // nothing.
    const Case cases[] = {{8, 1, 1}, {9, 1, 2}, {19, 2, 3}, {29, 3, 4}, {39, 4, 4}, {49, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from level " + std::to_string(c.from));
        ParkScreensWorld world;
        ParkScreensWorld::Own(kHorse, c.from);
        // Far more than a level-up costs at these levels, so the price cannot decide the outcome.
        ParkScreensWorld::Player().gold.SetValue(1e9);
        world.Start();
        EXPECT_EQ(world.Models("horse"), c.modelsBefore) << "the start places the saved animal's models";
        zooinfoUI& info = OpenHorse(world);
        world.Press(*info.makeBtn);
        EXPECT_EQ(ParkScreensWorld::Owned(kHorse)->level, c.from + 1);
        EXPECT_EQ(world.Models("horse"), c.modelsAfter) << "placed at once, without the reveal";
        // The flag is raised by a level-up that adds a model, as 9 to 10 does, and stays down for
        // 8 to 9 and for 39 to 40.
        EXPECT_EQ(info.isfirstView, c.modelsAfter > c.modelsBefore);
        // Every case has a world of its own, so the count is 1 each time and does not add up over
        // the loop.
        EXPECT_EQ(ParkScreensWorld::QuestCount(kUpgradeHorseQuest), 1);
        EXPECT_FALSE(ParkScreensWorld::IsShown(aroundviewUI::kName));
    }
}

// The bar measures progress inside the current span of ten levels, 10 - 10 = 0 out of 10, while
// the text beside it gives the whole level and the level of the next bonus.
TEST(ZooInfo, AtLevelTenTheBarIsEmptyAndTheNextBonusIsTwenty) {
    ParkScreensWorld world;
    ParkScreensWorld::Own(kHorse, 10);
    world.Start();
    zooinfoUI& info = OpenHorse(world);
    EXPECT_FLOAT_EQ(info.levelSlider->value(), 0.f);
    EXPECT_FLOAT_EQ(info.levelSlider->maxValue(), 10.f);
    EXPECT_EQ(info.levelText->text, "10 / 20");
    EXPECT_EQ(info.rewardTitle->text, "Bonus at level 20");
    EXPECT_TRUE(info.levelSlider->gameObject().activeSelf());
}

// Going from 9 to 10 adds a second model, and closing the screen then opens the around view by
// itself, without a press of its button. The target is compared in x and z.
TEST(ZooInfo, ClosingAfterANewModelLooksAtTheFirstModelFromTwentyAbove) {
    ParkScreensWorld world;
    ParkScreensWorld::Own(kHorse, 9);
    ParkScreensWorld::Player().gold.SetValue(1e9);
    world.Start();
    // Read before the purchase, while level 9 still has a single model, so the name cannot match
    // the one the level-up adds.
    const platform::Vector3 first = world.animals->Find("horse(Clone)")->position();
    zooinfoUI& info = OpenHorse(world);
    world.Press(*info.makeBtn);
    world.Press(*info.closeBtn);
    world.engine.Run(0.5);
    EXPECT_TRUE(ParkScreensWorld::IsShown(aroundviewUI::kName));
    auto& view = world.screen<aroundviewUI>();
    EXPECT_FLOAT_EQ(view.target().x, first.x);
    EXPECT_FLOAT_EQ(view.target().z, first.z);
    ASSERT_NE(view.ActiveCamera(), nullptr);
    EXPECT_EQ(platform::Camera::main(), nullptr) << "the park camera is off while the view is open";
}

// The start places a model for the owned horse, and the test then removes all of them. With
// nothing to look at, the button must leave the enclosure screen up instead of swapping it for an
// empty view.
TEST(ZooInfo, TheAroundViewButtonFindsNoModelAndDoesNothing) {
    ParkScreensWorld world;
    ParkScreensWorld::Own(kHorse, 3);
    world.Start();
    for (platform::Transform* child : world.animals->children()) world.engine.Destroy(child->gameObject());
    world.engine.Step();
    zooinfoUI& info = OpenHorse(world);
    world.Press(*info.roundviewBtn);
    EXPECT_FALSE(ParkScreensWorld::IsShown(aroundviewUI::kName));
    EXPECT_TRUE(ParkScreensWorld::IsShown(zooinfoUI::kName));
}

TEST(ZooInfo, GoldThatDoesNotCoverThePriceChangesNothingButTheShortageMessage) {
    struct Case {
        const char* what;
        int32_t ownedLevel;  // 0: not owned
        double gold;
    };
    // 299 is one short of the 300 for a first purchase, and 449 falls short of the price of the
    // next level at level 5.
    const Case cases[] = {{"a first purchase", 0, 299.0}, {"a level-up", 5, 449.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParkScreensWorld world;
        if (c.ownedLevel > 0) ParkScreensWorld::Own(kHorse, c.ownedLevel);
        ParkScreensWorld::Player().gold.SetValue(c.gold);
        world.Start();
        zooinfoUI& info = OpenHorse(world);
        // For the first purchase this is the item table's record and for the level-up the player's
        // own; in both cases the screen must still hold the same pointer after the refused press.
        const auto shownBefore = info.item.Value();
        const size_t itemsBefore = ParkScreensWorld::Player().useritems.size();
        world.Press(*info.makeBtn);
        EXPECT_TRUE(ParkScreensWorld::IsShown("MessageBox_OK"));
        EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), c.gold);
        EXPECT_EQ(ParkScreensWorld::Player().useritems.size(), itemsBefore);
        if (c.ownedLevel > 0) {
            EXPECT_EQ(ParkScreensWorld::Owned(kHorse)->level, c.ownedLevel);
        }
        EXPECT_EQ(info.item.Value(), shownBefore);
        EXPECT_EQ(ParkScreensWorld::QuestCount(kDailyUpgradeQuest), 0);
        EXPECT_FALSE(ParkScreensWorld::IsShown(aroundviewUI::kName));
        // Opening the screen reports step01; a refused purchase adds no step.
        EXPECT_EQ(world.tutorial->steps, std::vector<std::string>{"step01"});
    }
}

TEST(ZooInfo, TwoPressesInOneFramePayOnce) {
    ParkScreensWorld world;
    ParkScreensWorld::Player().gold.SetValue(10'000.0);
    world.Start();
    zooinfoUI& info = OpenHorse(world);
    // Click is called twice with no engine step between, so both presses fall in one frame. Were
    // the second accepted, it would be a level-up for another 300, leaving 9,400 gold and level 2.
    info.makeBtn->Click();
    info.makeBtn->Click();
    world.engine.Step();
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 9'700.0);
    EXPECT_EQ(ParkScreensWorld::Owned(kHorse)->level, 1) << "the second press would have raised it";
    world.Press(*info.makeBtn);
    EXPECT_EQ(ParkScreensWorld::Owned(kHorse)->level, 2) << "a press of the next frame counts";
}

TEST(AroundView, TheCaptureButtonIsUpWhileTheViewIsOpenAndNoScreenshotIsBeingTaken) {
    ParkScreensWorld world;
    ParkScreensWorld::Own(kHorse, 1);
    world.Start();
    // A bare element carrying the screenshot screen's name is enough here, since the capture
    // button depends on that screen being shown or hidden and not on its content.
    platform::GameObject& shot = world.engine.CreateGameObject("screenshot");
    auto& element = shot.AddComponent<platform::UIElement>();
    element.elementName = aroundviewUI::kScreenshotScreen;
    element.elementCategory = "SceneMain";
    element.Init();
    zooinfoUI& info = OpenHorse(world);
    world.Press(*info.roundviewBtn);
    world.engine.Step();
    auto& view = world.screen<aroundviewUI>();
    ASSERT_TRUE(ParkScreensWorld::IsShown(aroundviewUI::kName));
    EXPECT_TRUE(view.captureBtn->gameObject().activeSelf());
    world.Press(*view.captureBtn);
    EXPECT_TRUE(ParkScreensWorld::IsShown(aroundviewUI::kScreenshotScreen));
    EXPECT_FALSE(view.captureBtn->gameObject().activeSelf()) << "kept out of the picture";
    // The first back press closes the screenshot screen on top and the second, below, closes the
    // around view itself.
    platform::ScreenRegistry::Current().BackButtonEvent();
    world.engine.Step();
    EXPECT_TRUE(view.captureBtn->gameObject().activeSelf()) << "and back once the picture is taken";
    platform::ScreenRegistry::Current().BackButtonEvent();
    world.engine.Step();
    EXPECT_FALSE(ParkScreensWorld::IsShown(aroundviewUI::kName));
    EXPECT_NE(platform::Camera::main(), nullptr) << "the park camera is on again";
    EXPECT_EQ(view.ActiveCamera(), nullptr);
}

}  // namespace
