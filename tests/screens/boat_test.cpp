#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ExtensionMethods.h"
#include "screens/ParkScreensWorld.h"
#include "screens/boatUI.h"
#include "tables/TableManager.h"

namespace {

using parktest::ParkScreensWorld;

// Runs one frame after the opening; the lookup throws if Start has not brought the main scene up.
boatUI& OpenBoat(ParkScreensWorld& world) {
    ParkScreensWorld::Open(boatUI::kName);
    world.engine.Step();
    return world.screen<boatUI>();
}

// The count of the first milestone of its kind (every one of them counts each upgrade).
int32_t BusMilestones() {
    // The -1 below marks a table without such a milestone, so it cannot be mistaken for a count of
    // 0.
    for (const auto& [key, milestone] : *Singleton<TableManager>::Instance().SequenceTable)
        if (milestone->type == ESequenceType::BusUpgrade) return milestone->count;
    return -1;
}

int32_t SavedSizeLevel() {
    return Singleton<SaveLoadController>::Instance().file().Load<int32_t>("visitorsize").value_or(-1);
}

TEST(Boat, EachLevelShowsItsEffectAndPrices) {
    struct Case {
        int32_t size;
        int32_t frequency;
        const char* sizeText;
        const char* frequencyText;
        const char* sizePrice;
        const char* frequencyPrice;
    };
    const Case cases[] = {
        // What an upgrade adds: with a bus every 45 s, 1 visitor a bus is 1.33 a minute and 5 are 6.67.
        {1, 1, "Visitors per bus: 1 -> 5\n+5.3 visitors/min for 50 gold",
         "A bus every 46 s -> 45 s\n+0.03 visitors/min for 40 gold", "50", "40"},
        {2, 2, "Visitors per bus: 5 -> 9\n+5.5 visitors/min for 10,050 gold",
         "A bus every 45 s -> 44 s\n+0.16 visitors/min for 3,620 gold", "10,050", "3,620"},
        {12, 10, "Visitors per bus: 45 -> 49\n+6.7 visitors/min for 5.6 A gold",
         "A bus every 37 s -> 36 s\n+2.1 visitors/min for 126.4 A gold", "5.6 A", "126.4 A"},
        {13, 45, "Visitors per bus: 49 -> 53", "A bus every 2 s -> 1 s", "6.7 A", "2.2 C"},  // both at the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + "/" + std::to_string(c.frequency));
        ParkScreensWorld world;
        world.Start();
        ParkScreensWorld::Player().visitorsizelevel.SetValue(c.size);
        ParkScreensWorld::Player().visitorfrequencysizelevel.SetValue(c.frequency);
        boatUI& boat = OpenBoat(world);
        world.engine.Run(0.5);
        EXPECT_EQ(boat.sizeText->text, c.sizeText);
        EXPECT_EQ(boat.frequencyText->text, c.frequencyText);
        EXPECT_EQ(boat.sizeBtnCost->text, c.sizePrice);
        EXPECT_EQ(boat.frequencyBtnCost->text, c.frequencyPrice);
        EXPECT_FLOAT_EQ(boat.sizeSlider->value(), static_cast<float>(c.size));
        EXPECT_FLOAT_EQ(boat.frequencySlider->value(), static_cast<float>(c.frequency));
        EXPECT_EQ(SavedSizeLevel(), c.size) << "every opening writes the visitor group";
    }
}

TEST(Boat, ASizeUpgradeCountsForTheMilestonesAndAFrequencyUpgradeDoesNot) {
    ParkScreensWorld world;
    world.Start();
    boatUI& boat = OpenBoat(world);
    world.engine.Run(0.5);
    world.Press(*boat.sizeButton);
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 450.0);
    EXPECT_EQ(ParkScreensWorld::Player().visitorsizelevel.Value(), 2);
    EXPECT_EQ(boat.sizeText->text, "Visitors per bus: 5 -> 9\n+5.3 visitors/min for 10,050 gold");
    EXPECT_EQ(BusMilestones(), 1);
    EXPECT_EQ(SavedSizeLevel(), 2);
    world.Press(*boat.frequencyButton);
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 410.0);
    EXPECT_EQ(ParkScreensWorld::Player().visitorfrequencysizelevel.Value(), 2);
    EXPECT_EQ(boat.frequencyText->text, "A bus every 45 s -> 44 s\n+0.16 visitors/min for 3,620 gold");
    EXPECT_EQ(BusMilestones(), 1);
    world.Press(*boat.closeBtn);
    EXPECT_FALSE(ParkScreensWorld::IsShown(boatUI::kName));
    EXPECT_EQ(world.tutorial->steps, (std::vector<std::string>{"step07", "step08", "step09"}));
}

TEST(Boat, AtTheTopLevelsThePressShowsTheMaximumAndSpendsNothing) {
    struct Case {
        const char* what;
        int32_t size;
        int32_t frequency;
        bool pressSize;
    };
    // At these same levels the first test still sees a next value and a price on the screen, so
    // the limit is applied by the press and not by the texts.
    const Case cases[] = {{"size 13", 13, 1, true}, {"frequency 45, a bus every second", 1, 45, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParkScreensWorld world;
        world.Start();
        // A shortage of gold raises the same MessageBox_OK, so the balance is set far above either
        // price to rule that refusal out.
        ParkScreensWorld::Player().gold.SetValue(1e30);
        ParkScreensWorld::Player().visitorsizelevel.SetValue(c.size);
        ParkScreensWorld::Player().visitorfrequencysizelevel.SetValue(c.frequency);
        boatUI& boat = OpenBoat(world);
        world.Press(c.pressSize ? *boat.sizeButton : *boat.frequencyButton);
        EXPECT_TRUE(ParkScreensWorld::IsShown("MessageBox_OK"));
        EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 1e30);
        EXPECT_EQ(ParkScreensWorld::Player().visitorsizelevel.Value(), c.size);
        EXPECT_EQ(ParkScreensWorld::Player().visitorfrequencysizelevel.Value(), c.frequency);
        EXPECT_GT(ParkScreensWorld::Player().visitorfrequencyinitvalue - c.frequency, 0);
    }
}

TEST(Boat, GoldThatDoesNotCoverTheUpgradeChangesNothingButTheShortageMessage) {
    ParkScreensWorld world;
    world.Start();
    // One below the cheaper price: 39 covers neither the 50 of the size nor the 40 of the
    // frequency.
    ParkScreensWorld::Player().gold.SetValue(39.0);
    boatUI& boat = OpenBoat(world);
    world.engine.Run(0.5);
    for (platform::Button* button : {boat.sizeButton, boat.frequencyButton}) {
        world.Press(*button);
        EXPECT_TRUE(ParkScreensWorld::IsShown("MessageBox_OK"));
        // Closes the first message before the next press; left open, it would satisfy the second
        // IsShown whatever the frequency button did.
        platform::ScreenRegistry::Current().BackButtonEvent();
        world.engine.Run(0.5);
    }
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 39.0);
    EXPECT_EQ(ParkScreensWorld::Player().visitorsizelevel.Value(), 1);
    EXPECT_EQ(ParkScreensWorld::Player().visitorfrequencysizelevel.Value(), 1);
    EXPECT_EQ(BusMilestones(), 0);
    EXPECT_EQ(world.tutorial->steps, std::vector<std::string>{"step07"});
}

TEST(Boat, TwoPressesInOneFramePayOnce) {
    ParkScreensWorld world;
    world.Start();
    boatUI& boat = OpenBoat(world);
    // Calls Click directly because world.Press runs a frame after each click. The size presses do
    // not use up the frequency button's turn: both levels rise within the same frame.
    boat.sizeButton->Click();
    boat.sizeButton->Click();
    boat.frequencyButton->Click();
    boat.frequencyButton->Click();
    world.engine.Step();
    EXPECT_EQ(ParkScreensWorld::Player().visitorsizelevel.Value(), 2);
    EXPECT_EQ(ParkScreensWorld::Player().visitorfrequencysizelevel.Value(), 2);
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 500.0 - 50.0 - 40.0);
}

}  // namespace
