#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "screens/ParkScreensWorld.h"
#include "screens/lanesUI.h"
#include "simulation/BillingPointController.h"
#include "app/MainController.h"
#include "simulation/HumanController.h"
#include "simulation/ParkPoints.h"
#include "tables/TableManager.h"
#include "ui/MessageBox_OK.h"

namespace {

using parktest::ParkScreensWorld;

lanesUI& OpenLanes(ParkScreensWorld& world) {
    ParkScreensWorld::Open(lanesUI::kName);
    world.engine.Step();
    return world.screen<lanesUI>();
}

std::string CostOf(const lineobj& row) { return row.costText->text; }

// The lane must be in the record, since the found entry is dereferenced directly.
int32_t LaneLevel(int32_t lane) { return *ParkScreensWorld::Player().billingkeypairs.Find(lane); }

// Gathers the count of each billing quest, so comparing with a vector of six equal numbers checks
// both how many such quests there are and that none was passed over.
std::vector<int32_t> BillingQuestCounts() {
    std::vector<int32_t> counts;
    for (const auto& [key, quest] : *Singleton<TableManager>::Instance().QuestTable)
        if (quest->type == EQuestType::Billing) counts.push_back(quest->count);
    return counts;
}

// The count of the first milestone of its kind (every one of them counts each upgrade).
int32_t BillingMilestones() {
    for (const auto& [key, milestone] : *Singleton<TableManager>::Instance().SequenceTable)
        if (milestone->type == ESequenceType::Billing) return milestone->count;
    return -1;
}

TEST(Lanes, ANewPlayerSeesLaneOneOpenAndTheOpeningPricesOfTheOthers) {
    ParkScreensWorld world;
    world.Start();
    lanesUI& lanes = OpenLanes(world);
    ASSERT_EQ(lanes.landObjs.size(), 4u);
    const struct {
        const char* text;
        const char* price;
        bool cashier;
    } rows[] = {
        {"Cashier 1 · Level 1\n5 s a visitor\nNext level: +0 visitors/min", "51", true},
        {"Cashier 2 · Level 0\n5 s a visitor\nNext level: +12 visitors/min", "150,000", false},
        {"Cashier 3 · Level 0\n5 s a visitor\nNext level: +12 visitors/min", "1.5 A", false},
        {"Cashier 4 · Level 0\n5 s a visitor\nNext level: +12 visitors/min", "15 A", false},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const lineobj& row = *lanes.landObjs[i];
        EXPECT_EQ(row.pos, static_cast<int32_t>(i + 1));
        EXPECT_EQ(row.mainText->text, rows[i].text);
        EXPECT_EQ(CostOf(row), rows[i].price);
        EXPECT_EQ(row.charImg->gameObject().activeSelf(), rows[i].cashier);
    }
    EXPECT_EQ(world.tutorial->steps, std::vector<std::string>{"step04"});
}

TEST(Lanes, TheTimeIsTheLanesBillingTimeInSecondsToTwoDecimals) {
    const std::pair<float, const char*> cases[] = {
        {5.f, "5"}, {60.f / 13.f, "4.62"}, {60.f / 14.f, "4.29"}, {4.5f, "4.5"}, {60.f / 17.f, "3.53"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(lineobj::TimeText(seconds), text);
    ParkScreensWorld world;
    world.Start();
    ParkScreensWorld::Player().billingkeypairs.Set(1, 30);
    lanesUI& lanes = OpenLanes(world);
    world.engine.Run(0.5);
    EXPECT_EQ(lanes.landObjs[0]->mainText->text,
              "Cashier 1 · Level 30\n" + lineobj::TimeText(GameDocument::GetBillingTime(1)) +
                  " s a visitor\nNext level: +0 visitors/min");
}

TEST(Lanes, RaisingLaneOneRedrawsItsRowCountsAndSaves) {
    ParkScreensWorld world;
    world.Start();
    lanesUI& lanes = OpenLanes(world);
    world.engine.Run(0.5);
    world.Press(*lanes.landObjs[0]->upgradeBtn);
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 449.0);
    EXPECT_EQ(LaneLevel(1), 2);
    EXPECT_EQ(lanes.landObjs[0]->mainText->text, "Cashier 1 · Level 2\n5 s a visitor\nNext level: +0 visitors/min")
        << "levels 0 to 3 all serve 12 visitors a minute: the row says what the next level adds";
    EXPECT_EQ(CostOf(*lanes.landObjs[0]), "150") << "17 x 2.71^2.18, rounded up";
    EXPECT_EQ(BillingMilestones(), 1);
    EXPECT_EQ(BillingQuestCounts(), (std::vector<int32_t>(6, 1))) << "every lane quest counts the raise";
    EXPECT_TRUE(Singleton<SaveLoadController>::Instance().file().KeyExists("billing"));
    world.Press(*lanes.closeBtn);
    EXPECT_EQ(world.tutorial->steps, (std::vector<std::string>{"step04", "step05", "step06"}));
}

TEST(Lanes, OpeningLaneThreeOpensItInTheParkAndSendsTheBackOfTheQueuesToChooseAgain) {
    ParkScreensWorld world;
    world.Start();
    ParkScreensWorld::Player().gold.SetValue(2'000'000.0);
    auto& park = ParkScreensWorld::Document().billingPointList;
    ASSERT_FALSE(park[2]->IsOpen());
    auto visitor = [&](int32_t place) {
        MainController& main = *world.engine.FindObjectOfType<MainController>();
        auto& object = world.engine.Instantiate(*main.humanObject, main.humanParent);
        object.SetActive(true);
        return std::make_pair(object.GetComponent<HumanController>(), place);
    };
    const auto waiting = {visitor(4), visitor(5)};
    lanesUI& lanes = OpenLanes(world);  // a frame: the visitors start
    for (const auto& [human, place] : waiting) {
        human->Init(ParkPoints::Find(world.engine));  // as the pool does when it sends a visitor in
        human->eHumanState = EHumanState::Ready;
        human->linenumber = place;
        ParkScreensWorld::Document().activeHumanList.Add(human);
    }
    HumanController* patient = waiting.begin()->first;
    HumanController* back = (waiting.begin() + 1)->first;
    lanes.landObjs[2]->upgradeBtn->Click();
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 500'000.0);
    EXPECT_TRUE(park[2]->IsOpen());
    EXPECT_EQ(LaneLevel(3), 1);
    EXPECT_TRUE(lanes.landObjs[2]->charImg->gameObject().activeSelf());
    EXPECT_EQ(patient->eHumanState, EHumanState::Ready) << "places 1 to 4 stay put";
    EXPECT_EQ(back->eHumanState, EHumanState::Init);
    EXPECT_EQ(BillingQuestCounts(), (std::vector<int32_t>(6, 1))) << "an opening counts like a raise";
}

TEST(Lanes, ASavedLaneMapWithALaneMissingOrExtraFillsTheParksRows) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> map;
        std::vector<const char*> texts;  // the four rows
    };
    const Case cases[] = {
        {"lane 3 missing", {{1, 1}, {2, 0}, {4, 2}},
         {"Cashier 1 · Level 1", "Cashier 2 · Level 0", "Cashier 3 · Level 0", "Cashier 4 · Level 2"}},
        {"a fifth lane", {{1, 3}, {2, 0}, {3, 0}, {4, 0}, {5, 7}},
         {"Cashier 1 · Level 3", "Cashier 2 · Level 0", "Cashier 3 · Level 0", "Cashier 4 · Level 0"}},
        {"lanes out of order", {{4, 1}, {1, 1}, {3, 0}, {2, 0}},
         {"Cashier 1 · Level 1", "Cashier 2 · Level 0", "Cashier 3 · Level 0", "Cashier 4 · Level 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParkScreensWorld world;
        auto& map = ParkScreensWorld::Player().billingkeypairs;
        map.Clear();
        for (const auto& [lane, level] : c.map) map.Add(lane, level);
        world.Start();
        ParkScreensWorld::Player().gold.SetValue(1e9);
        lanesUI& lanes = OpenLanes(world);
        for (size_t i = 0; i < 4; ++i) {
            ASSERT_TRUE(lanes.landObjs[i]->gameObject().activeSelf());
            EXPECT_EQ(lanes.landObjs[i]->mainText->text.rfind(c.texts[i], 0), 0u) << lanes.landObjs[i]->mainText->text;
        }
        world.Press(*lanes.landObjs[2]->upgradeBtn);
        EXPECT_EQ(LaneLevel(3), *map.Find(3)) << "the third row raises lane 3";
        EXPECT_GE(LaneLevel(3), 1);
        EXPECT_TRUE(ParkScreensWorld::Document().billingPointList[2]->IsOpen());
    }
}

TEST(Lanes, GoldThatDoesNotCoverTheLaneChangesNothingButTheShortageMessage) {
    ParkScreensWorld world;
    world.Start();
    lanesUI& lanes = OpenLanes(world);
    world.engine.Run(0.5);
    EXPECT_FALSE(lanes.landObjs[0]->upgradeBtn->dimmed) << "51 of 500 gold";
    EXPECT_TRUE(lanes.landObjs[1]->upgradeBtn->dimmed) << "150,000 of 500 gold";
    world.Press(*lanes.landObjs[1]->upgradeBtn);
    EXPECT_TRUE(ParkScreensWorld::IsShown("MessageBox_OK")) << "a dimmed price still tells why";
    const std::string told = world.screen<MessageBox_OK>()._mainText->text;
    EXPECT_NE(told.find("149,500 gold missing."), std::string::npos) << told;
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 500.0);
    EXPECT_EQ(LaneLevel(2), 0);
    EXPECT_FALSE(ParkScreensWorld::Document().billingPointList[1]->IsOpen());
    EXPECT_EQ(BillingQuestCounts(), (std::vector<int32_t>(6, 0)));
    EXPECT_EQ(BillingMilestones(), 0);
    EXPECT_EQ(world.tutorial->steps, std::vector<std::string>{"step04"});
    ParkScreensWorld::Player().gold.SetValue(150'000.0);
    EXPECT_FALSE(lanes.landObjs[1]->upgradeBtn->dimmed) << "the look follows the gold while the screen is open";
}

TEST(Lanes, TwoPressesInOneFramePayOnce) {
    ParkScreensWorld world;
    world.Start();
    lanesUI& lanes = OpenLanes(world);
    lanes.landObjs[0]->upgradeBtn->Click();
    // The second click could be paid for: after the first, 449 gold is left and the next raise
    // costs 150. A balance still at 449 shows that it was ignored, not refused for lack of gold.
    lanes.landObjs[0]->upgradeBtn->Click();
    world.engine.Step();
    EXPECT_EQ(LaneLevel(1), 2);
    EXPECT_DOUBLE_EQ(ParkScreensWorld::Player().gold.Value(), 449.0);
}

TEST(NewPlayer, FiveHundredGoldCoverTheFirstAnimalLaneOnesRaiseAndTheBusSize) {
    ParkScreensWorld world;
    world.Start();
    const double first = (*Singleton<TableManager>::Instance().ItemTable->find(1))->GetUpgradeCost();
    const double spent = first + GameDocument::GetCashierCost(1, 1) + GameDocument::BusArrivedSizeCost(1);
    // That is 401 of the 500 starting gold, so 99 is left over.
    EXPECT_DOUBLE_EQ(spent, 300.0 + 51.0 + 50.0);
    EXPECT_LE(spent, ParkScreensWorld::Player().gold.Value());
}

}  // namespace
