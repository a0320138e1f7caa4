#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "localization/LocalizationScope.h"
#include "rewards/RewardWorld.h"

namespace {

using rewardtest::Ending;
using rewardtest::RewardWorld;

struct SpinCase {
    int steps;
    int angle;
    int diamonds;
    double seconds;  // from the start of the spin to the prize
};

// Odd counts take one step more, so the wheel rests on a whole place; the waits lengthen after half and
// after 85 % of the steps (rounded halves to even: 25 steps slow down after steps 12 and 21).
constexpr SpinCase kSpins[] = {
    {20, 90, 40, 3.3},  {21, 135, 50, 3.5}, {22, 135, 50, 3.6}, {23, 180, 60, 3.7}, {24, 180, 60, 4.1},
    {25, 225, 70, 4.3}, {26, 225, 70, 4.4}, {27, 270, 80, 4.5}, {28, 270, 80, 4.7}, {29, 315, 90, 4.9},
};

TEST(Roulette, EachStepCountRestsOnItsPlaceAfterItsWaitsAndPaysThatPlace) {
    for (const SpinCase& c : kSpins) {
        SCOPED_TRACE(c.steps);
        RewardWorld world;
        rouletteUI& roulette = *world.screens.roulette;
        world.Open(rouletteUI::kName);
        const double start = world.engine().time().time;
        double paidAt = -1.0;
        auto watch = RewardWorld::Player().diamond.SkipFirst().Subscribe(
            [&](int32_t) { paidAt = world.engine().time().time; });
        roulette.StartSpin(c.steps);
        EXPECT_FALSE(roulette.spinBtn->gameObject().activeSelf());
        world.Seconds(6.0);
        EXPECT_EQ(rouletteUI::ReadAngle(roulette.spinImg->rotation), c.angle);
        EXPECT_EQ(RewardWorld::Player().diamond.Value(), c.diamonds);
        // Each wait ends on the first frame past it, so up to one frame (1/60 s) late.
        EXPECT_GE(paidAt - start, c.seconds - 1e-6);
        EXPECT_LE(paidAt - start, c.seconds + (c.steps + 1) / 60.0);
        EXPECT_EQ(RewardWorld::Player().roulettecount.Value(), 4);
        EXPECT_TRUE(roulette.spinBtn->gameObject().activeSelf());
        EXPECT_EQ(rouletteUI::FinalAngle(c.steps), c.angle);
    }
}

TEST(Roulette, PlacesBetweenThePrizesPayNothing) {
    for (int angle : {-45, 22, 23, 360, 405}) EXPECT_EQ(rouletteUI::Prize(angle), 0) << angle;
    EXPECT_EQ(rouletteUI::Prize(0), 20);
    EXPECT_EQ(rouletteUI::Prize(315), 90);
}

TEST(Roulette, AWatchedAdSpinsOnceAndTheLastSpinOfTheDayLeavesTheButtonDoingNothing) {
    RewardWorld world;
    RewardWorld::Player().roulettecount.SetValue(1);
    world.Open(rouletteUI::kName);
    world.screens.roulette->spinBtn->Click();
    world.Frames(3);
    EXPECT_TRUE(world.screens.roulette->IsSpinning());
    world.Seconds(6.0);
    const int32_t prize = RewardWorld::Player().diamond.Value();
    EXPECT_GE(prize, 40);
    EXPECT_LE(prize, 90);
    EXPECT_EQ(RewardWorld::Player().roulettecount.Value(), 0);
    EXPECT_EQ(RewardWorld::Player().roulettespin.Value(), 0);

    world.screens.roulette->spinBtn->Click();
    world.Seconds(6.0);
    EXPECT_EQ(RewardWorld::Ads().Complete, nullptr) << "no ad is asked for without a spin left";
    EXPECT_EQ(RewardWorld::Player().diamond.Value(), prize);
}

// The world's clock starts at 22:13:20 UTC: the next day's spins are 1:46:40 away.
TEST(Roulette, SpentSpinsShowAsSuchWithTheTimeToTheNextDaysSpins) {
    LocalizationScope texts({{"English", {{"button_roulette", "Spin ({0} left)"}, {"roulette_spent", "None left: {0}"}}}});
    RewardWorld world;
    RewardWorld::Player().roulettecount.SetValue(0);
    world.Open(rouletteUI::kName);
    rouletteUI& roulette = *world.screens.roulette;
    EXPECT_TRUE(roulette.spinBtn->dimmed) << "a spent wheel does not look like a live button";
    std::vector<platform::Button*> buttons;
    world.hud->gameObject().GetComponentsInChildren(buttons, true);
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [](const platform::Button* b) { return b->gameObject().name == "roulette"; });
    ASSERT_NE(found, buttons.end());
    const platform::Button* hudButton = *found;
    EXPECT_TRUE(hudButton->dimmed) << "nor does the HUD's roulette button";
    const std::string first = roulette.spinText->text;
    EXPECT_EQ(first.rfind("None left: 01:46:", 0), 0u) << first;
    world.Seconds(2.0);
    EXPECT_NE(roulette.spinText->text, first) << "the time counts down while the screen is open";
    RewardWorld::Player().roulettecount.SetValue(5);  // the next day's attendance
    world.Back();
    world.Open(rouletteUI::kName);
    EXPECT_FALSE(roulette.spinBtn->dimmed);
    EXPECT_FALSE(hudButton->dimmed);
    EXPECT_EQ(roulette.spinText->text, "Spin (5 left)");
}

TEST(Roulette, AnAdThatGivesNoRewardGivesNoSpin) {
    for (Ending ending : {Ending::ClosedEarly, Ending::FailToShow, Ending::FailToLoad}) {
        RewardWorld world(ending);
        world.Open(rouletteUI::kName);
        world.screens.roulette->spinBtn->Click();
        world.Seconds(6.0);
        EXPECT_FALSE(world.screens.roulette->IsSpinning());
        EXPECT_EQ(RewardWorld::Player().diamond.Value(), 0);
        EXPECT_EQ(RewardWorld::Player().roulettecount.Value(), 5);
    }
}

// Closing the screen mid-spin, opening it again and pressing again neither stops the spin nor starts a
// second one: the wheel pays once and one spin is used.
TEST(Roulette, ASpinGoesOnWhileTheScreenIsClosedAndReopeningItStartsNoSecondSpin) {
    RewardWorld world;
    rouletteUI& roulette = *world.screens.roulette;
    world.Open(rouletteUI::kName);
    roulette.spinBtn->Click();
    world.Frames(3);
    ASSERT_TRUE(roulette.IsSpinning());
    world.Back();
    EXPECT_FALSE(world.IsShown(rouletteUI::kName));
    world.Open(rouletteUI::kName);
    EXPECT_FALSE(roulette.spinBtn->gameObject().activeSelf()) << "the button stays away while the wheel turns";
    roulette.spinBtn->Click();
    world.Back();
    world.Seconds(10.0);
    const int32_t prize = RewardWorld::Player().diamond.Value();
    EXPECT_EQ(rouletteUI::Prize(rouletteUI::FinalAngle(roulette.randomValue)), prize);
    EXPECT_EQ(RewardWorld::Player().roulettecount.Value(), 4);
}

TEST(Roulette, TheEndOfASpinStopsOnlyTheWheelsSoundAndTheMusicPlaysOn) {
    RewardWorld world;
    world.Open(rouletteUI::kName);
    world.screens.roulette->StartSpin(20);
    world.Seconds(6.0);
    EXPECT_NE(std::find(world.sound->played.begin(), world.sound->played.end(), "roulette"), world.sound->played.end());
    EXPECT_NE(std::find(world.sound->stopped.begin(), world.sound->stopped.end(), "fx"), world.sound->stopped.end());
    EXPECT_EQ(std::find(world.sound->stopped.begin(), world.sound->stopped.end(), "background"),
              world.sound->stopped.end());
}

// A game that ends mid-spin pays that spin at the next start, once; one that ends after it pays nothing more.
TEST(Roulette, ARestartMidSpinPaysTheSpinOnceAndNeverAgain) {
    RewardWorld world;
    world.Open(rouletteUI::kName);
    world.screens.roulette->StartSpin(25);
    world.Seconds(1.0);
    world.Restart();
    EXPECT_EQ(RewardWorld::Player().diamond.Value(), 70);
    EXPECT_EQ(RewardWorld::Player().roulettecount.Value(), 4);
    EXPECT_EQ(RewardWorld::Player().roulettespin.Value(), 0);
    world.Restart();
    EXPECT_EQ(RewardWorld::Player().diamond.Value(), 70);
    EXPECT_EQ(RewardWorld::Player().roulettecount.Value(), 4);
}

TEST(Roulette, ARestartAfterASpinPaysNothingMore) {
    RewardWorld world;
    world.Open(rouletteUI::kName);
    world.screens.roulette->StartSpin(20);
    world.Seconds(6.0);
    ASSERT_EQ(RewardWorld::Player().diamond.Value(), 40);
    world.Restart();
    EXPECT_EQ(RewardWorld::Player().diamond.Value(), 40);
    EXPECT_EQ(RewardWorld::Player().roulettecount.Value(), 4);
}

}  // namespace
