#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "localization/LocalizationScope.h"
#include "localization/LoggedWarnings.h"
#include "screens/QuestCell.h"
#include "screens/ShopWorld.h"
#include "screens/diamondUpgradeCell.h"

namespace {

using shoptest::ShopWorld;

// Counts among the rows shown, not by upgrade key: index 1 is key 3, because key 2 is not listed.
// at() throws if the list is shorter than expected, so a missing row fails the test instead of
// reading past the end.
diamondUpgradeCell& UpgradeCell(ShopWorld& world, size_t index) {
    return *ShopWorld::Rows<diamondUpgradeCell>(ShopWorld::ViewOf(*world.upgrades)).at(index);
}

// Returns the record the table itself holds, so a test that writes to its level changes what the
// screen reads. The result of find is dereferenced unchecked: the key must exist in the table.
std::shared_ptr<DiamondShopTable::Data> Upgrade(int key) {
    return *Singleton<TableManager>::Instance().DiamondShopTable->find(key);
}

TEST(DiamondUpgrades, ListEveryUpgradeButTheReservedOneWithLevelEffectAndPrice) {
    ShopWorld world;
    world.Open("diamondshop");
    std::vector<int> keys;
    for (auto* cell : ShopWorld::Rows<diamondUpgradeCell>(ShopWorld::ViewOf(*world.upgrades)))
        keys.push_back(cell->data.Value()->key);
    // Key 2 is the reserved upgrade, so the list goes from 1 straight to 3.
    EXPECT_EQ(keys, (std::vector<int>{1, 3, 4, 5, 6}));
    // The level is written straight to the record, past the cell. Closing and reopening the screen
    // makes the rows read it again.
    Upgrade(3)->level = 3;
    world.Back();
    world.Open("diamondshop");
    diamondUpgradeCell& discount = UpgradeCell(world, 1);
    EXPECT_EQ(discount.name->text, "diamond_discount\n<color=blue>Level : 3</color>");
    // The line shows the strength at the present level and at the next one, here levels 3 and 4.
    EXPECT_EQ(discount.desc->text, "3% -> 4%");
    EXPECT_EQ(discount.upgradeBtnText->text, "60") << "15 x (3 + 1)";
    EXPECT_EQ(UpgradeCell(world, 4).desc->text, "") << "a field shop's upgrade has no strength line";
}

TEST(DiamondUpgrades, EachLevelCostsOneStepMoreAndTheLastHidesTheButton) {
    ShopWorld world;
    // The price is 5 x (level + 1), so the first three levels cost 5, 10 and 15. Starting with
    // exactly 30 tests the edge where the price equals what the player owns.
    ShopWorld::Player().diamond.SetValue(5 + 10 + 15);
    world.Open("diamondshop");
    diamondUpgradeCell& walk = UpgradeCell(world, 0);
    // 30 - 5 = 25, 25 - 10 = 15 and 15 - 15 = 0.
    for (int32_t left : {25, 15, 0}) {
        walk.upgradeBtn->Click();
        EXPECT_EQ(ShopWorld::Player().diamond.Value(), left);
    }
    EXPECT_EQ(Upgrade(1)->level, 3) << "the exact price goes through and leaves 0";
    EXPECT_TRUE(world.IsShown("Toast"));
    // The fourth level would cost 5 x (3 + 1) = 20 with 0 diamonds left, so the press must change
    // neither the level nor the balance.
    walk.upgradeBtn->Click();
    world.Settle();
    EXPECT_EQ(Upgrade(1)->level, 3) << "20 diamonds are missing";
    EXPECT_TRUE(world.IsShown("MessageBox_OK"));
    EXPECT_EQ(world.game.screens.messageBoxOk->_mainText->text, "goods_shortage_msg");
    world.Back();

    // One level below LEVELMAX, which is 20. This last step costs 5 x (19 + 1) = 100 and takes the
    // balance from 1000 to 900.
    Upgrade(1)->level = 19;
    ShopWorld::Player().diamond.SetValue(1000);
    // The cell already holds this same record and only a field inside it has changed, so the
    // notification is forced to make the cell redraw with level 19.
    walk.data.SetValueAndForceNotify(Upgrade(1));
    walk.upgradeBtn->Click();
    // Calling the method directly gets past the button, which is hidden by now. The level limit
    // therefore has to hold in Upgrade itself: a second charge would leave less than 900.
    walk.Upgrade();  // a second press in the frame the button goes
    EXPECT_EQ(Upgrade(1)->level, diamondUpgradeCell::LEVELMAX);
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 900);
    EXPECT_EQ(walk.desc->text, "MAX");
    EXPECT_FALSE(walk.upgradeBtn->gameObject().activeSelf());
    const auto saved = world.game.file().Load<platform::RecordsByInt>("diamondupgrade");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->find(1)->Get<int32_t>("level"), 20);
}

// Quests as a test writes them: key, type, daily type, daily flag, goal, reward, animal.
std::shared_ptr<QuestRows> Quests() {
    auto rows = std::make_shared<QuestRows>();
    auto add = [&](int key, const char* name, EQuestType type, EQuestDailyType daily, int32_t need, int32_t reward,
                   int32_t itemkey = 0) {
        auto quest = std::make_shared<QuestTable::Data>();
        quest->key = key;
        quest->name = name;
        quest->type = type;
        quest->dailytype = daily;
        // Derived from the type, so the two cannot disagree in the test data.
        quest->daily = type == EQuestType::Daily;
        quest->needcount = need;
        quest->reward = reward;
        quest->itemkey = itemkey;
        rows->insert(key, quest);
    };
    add(101, "daily_viewads", EQuestType::Daily, EQuestDailyType::ViewAds, 2, 10);
    add(102, "daily_connecttime", EQuestType::Daily, EQuestDailyType::ConnectTime, 600, 20);
    // Two steps of one kind, with goals 1 and 4. The list should show the first one not yet
    // collected, so 202 stays out of sight until 201 is marked as collected.
    add(201, "acc_incomeanimal", EQuestType::IncomeAnimal, EQuestDailyType::None, 1, 10);
    add(202, "acc_incomeanimal", EQuestType::IncomeAnimal, EQuestDailyType::None, 4, 40);
    // The one quest with an item key. Item 1 supplies the name "Horse" for its title, which has a
    // second placeholder for the goal.
    add(301, "acc_upgradeanimal", EQuestType::UpgradeAnimal, EQuestDailyType::None, 10, 20, 1);
    add(401, "acc_billing", EQuestType::Billing, EQuestDailyType::None, 5, 20);
    // A goal of 0 covers the edge case where progress cannot be divided by the goal.
    add(501, "acc_attend", EQuestType::Attend, EQuestDailyType::None, 0, 10);
    return rows;
}

// Hands out the table's own record, as Upgrade does, so tests can set count or IsGet before a
// screen reads them. The key must exist.
std::shared_ptr<QuestTable::Data> Quest(int key) { return *Singleton<TableManager>::Instance().QuestTable->find(key); }

std::vector<int> ListedQuests(ShopWorld& world) {
    std::vector<int> keys;
    for (auto* cell : ShopWorld::Rows<QuestCell>(ShopWorld::ViewOf(*world.quest))) keys.push_back(cell->quest.Value()->key);
    return keys;
}

// Searches the rows on show at the moment of the call, so the tab that lists the quest must be
// open. A missing quest throws with its key in the message, which tells more than a null reference
// would.
QuestCell& QuestRow(ShopWorld& world, int key) {
    for (auto* cell : ShopWorld::Rows<QuestCell>(ShopWorld::ViewOf(*world.quest)))
        if (cell->quest.Value()->key == key) return *cell;
    throw std::runtime_error("no row shows quest " + std::to_string(key));
}

TEST(QuestScreen, TheTabsListTheDailyQuestsAndTheNextStepOfEachKindWithTheirGoals) {
    LocalizationScope texts({{"English",
                              {{"acc_incomeanimal", "Kinds owned: {0}"},
                               {"acc_billing", "Lanes: {0}"},
                               {"acc_attend", "Days: {0}"},
                               {"acc_upgradeanimal", "{0} upgrades: {1}"},
                               {"horse", "Horse"}}}});
    ShopWorld world(shoptest::StandardShop(), Quests());
    ShopWorld::Player().connectionsec.SetValue(300);
    world.Open("quest");
    EXPECT_EQ(ListedQuests(world), (std::vector<int>{101, 102}));
    EXPECT_EQ(Quest(102)->count, 300) << "the play time is read when the screen opens";
    EXPECT_EQ(QuestRow(world, 102).title->text, "daily_connecttime") << "the progress shows once, in its own line";
    EXPECT_EQ(QuestRow(world, 102).count->text, "<color=#FF9E9E>300 / 600</color>");
    EXPECT_FLOAT_EQ(QuestRow(world, 102).slider->value(), 0.5f);

    Quest(201)->IsGet = true;
    world.quest->tabs[1]->Click();
    EXPECT_EQ(ListedQuests(world), (std::vector<int>{202, 301, 401, 501}));
    struct Case {
        int key;
        const char* title;
    };
    for (const Case& c : {Case{202, "Kinds owned: 4"}, Case{301, "Horse upgrades: 10"}, Case{401, "Lanes: 5"},
                          Case{501, "Days: 0"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(QuestRow(world, c.key).title->text, c.title) << "every row names its own goal";
    }
    EXPECT_FLOAT_EQ(QuestRow(world, 501).slider->value(), 1.f) << "a goal of 0 is a full bar";
    EXPECT_EQ(QuestRow(world, 401).count->text, "<color=#FF9E9E>0 / 5</color>");

    const auto rowsBefore = ShopWorld::ViewOf(*world.quest).shownRows();
    world.quest->tabs[1]->Click();  // the tab that is already on
    EXPECT_EQ(ShopWorld::ViewOf(*world.quest).shownRows(), rowsBefore) << "nothing is rebuilt";
}

TEST(QuestScreen, AFinishedQuestPaysOnceAndADailyOneShowsItsCheckMark) {
    ShopWorld world(shoptest::StandardShop(), Quests());
    Quest(101)->count = 2;
    Quest(401)->count = 9;
    world.Open("quest");
    QuestCell& ads = QuestRow(world, 101);
    EXPECT_FALSE(ads.checkimg->gameObject().activeSelf());
    EXPECT_TRUE(ads.getBtn->gameObject().activeSelf()) << "a finished quest offers Collect";
    EXPECT_FALSE(QuestRow(world, 102).getBtn->gameObject().activeSelf()) << "an unfinished one does not";
    ads.getBtn->Click();
    ads.getBtn->Click();
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 10);
    EXPECT_TRUE(Quest(101)->IsGet);
    EXPECT_TRUE(ads.checkimg->gameObject().activeSelf());
    EXPECT_FALSE(ads.getBtn->gameObject().activeSelf()) << "nor one already collected";
    QuestRow(world, 102).getBtn->Click();
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 10) << "an unfinished quest pays nothing";

    world.quest->tabs[1]->Click();
    EXPECT_EQ(QuestRow(world, 401).count->text, "<color=#8EE68E>5 / 5</color>") << "the count stops at the goal";
    EXPECT_FLOAT_EQ(QuestRow(world, 401).slider->value(), 1.f);
    QuestRow(world, 401).getBtn->Click();
    world.Back();  // the press in the frame the screen closes counts once
    QuestRow(world, 401).getBtn->Click();
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 30);
    EXPECT_FALSE(QuestRow(world, 401).checkimg->gameObject().activeSelf()) << "no check mark for an accumulated quest";
    const auto saved = world.game.file().Load<platform::RecordsByInt>("quest");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->find(401)->Get<bool>("IsGet"), true);
}

TEST(QuestScreen, ARowGivenNoQuestShowsNothingAndWarnsOnce) {
    LoggedWarnings warnings;
    ShopWorld world(shoptest::StandardShop(), Quests());
    world.Open("quest");
    QuestCell& row = QuestRow(world, 101);
    // A pointer to an int is data of the wrong type for this cell. Giving it twice checks that the
    // warning is not repeated.
    row.SetData(std::make_shared<int>(1));
    row.SetData(std::make_shared<int>(1));
    row.getBtn->Click();
    EXPECT_EQ(row.title->text, "");
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 0);
    size_t told = 0;
    // The comparison adds 1 for a line with the phrase and 0 for others, so told is the number of
    // matching warnings.
    for (const std::string& line : warnings.Lines()) told += line.find("not a quest") != std::string::npos;
    EXPECT_EQ(told, 1u);
}

// Two milestones in key order: the first needs 1 and pays 10, the second needs 3 and pays 15. Item
// key 1 gives the first its animal name.
std::shared_ptr<SequenceRows> Milestones() {
    auto rows = std::make_shared<SequenceRows>();
    auto add = [&](int key, const char* name, ESequenceType type, int32_t need, int32_t reward, int32_t itemkey = 0) {
        auto milestone = std::make_shared<SequenceTable::Data>();
        milestone->key = key;
        milestone->name = name;
        milestone->type = type;
        milestone->needcount = need;
        milestone->rewardcount = reward;
        milestone->itemkey = itemkey;
        rows->insert(key, milestone);
    };
    add(1, "seq_getanimal", ESequenceType::GetAnimal, 1, 10, 1);
    add(2, "seq_billing", ESequenceType::Billing, 3, 15);
    return rows;
}

TEST(MilestonePanel, ATapAtTheGoalPaysOnceAndBringsTheNextUntilThePanelGoes) {
    LocalizationScope texts({{"English", {{"seq_getanimal", "New animal: {0}"}, {"seq_billing", "Lanes: {0}"}, {"horse", "Horse"}}},
                             {"Korean", {{"seq_getanimal", "새 동물: {0}"}, {"horse", "말"}}}});
    ShopWorld world(shoptest::StandardShop(), nullptr, Milestones());
    sequenceUI& panel = *world.sequence;
    EXPECT_TRUE(world.IsShown("sequence"));
    EXPECT_EQ(panel.name->text, "New animal: Horse");
    EXPECT_EQ(panel.count->text, "0 / 1");
    EXPECT_EQ(panel.reward->text, "10");
    platform::Localization::SetCurrentLanguage("Korean");
    EXPECT_EQ(panel.name->text, "새 동물: 말") << "a new language shows at once";

    panel.clickAction->OnPointerClick({0.f, 0.f});
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 0) << "below the goal a tap does nothing";
    // Progress is reported for both milestones while the first is still on the panel. The three
    // Billing calls must be kept for later, so that the second milestone arrives at 3 / 3 and can
    // be tapped straight away.
    ShopWorld::Document().SetSequence(ESequenceType::GetAnimal, 1);
    ShopWorld::Document().SetSequence(ESequenceType::Billing);
    ShopWorld::Document().SetSequence(ESequenceType::Billing);
    ShopWorld::Document().SetSequence(ESequenceType::Billing);
    EXPECT_EQ(panel.count->text, "1 / 1") << "every count redraws the panel";
    panel.clickAction->OnPointerClick({0.f, 0.f});
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 10);
    EXPECT_TRUE(world.IsShown("itemgettoast"));
    EXPECT_EQ(panel.count->text, "3 / 3") << "the next milestone arrives with the progress made";
    panel.clickAction->OnPointerClick({0.f, 0.f});
    // 10 + 15 = 25. This extra tap comes after the last milestone was paid and must find nothing
    // to pay.
    panel.clickAction->OnPointerClick({0.f, 0.f});
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 25) << "each milestone pays once";
    EXPECT_FALSE(panel.gameObject().activeSelf()) << "after the last the panel goes away";
    const auto saved = world.game.file().Load<platform::RecordsByInt>("sequence");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->find(2)->Get<bool>("isDone"), true);
}

TEST(MilestonePanel, WithEveryMilestonePaidThePanelIsHiddenAtInit) {
    auto done = Milestones();
    // The loop changes the shared records before the world is built, so the panel already finds
    // them paid when it starts.
    for (auto& [key, milestone] : *done) milestone->isDone = true;
    ShopWorld world(shoptest::StandardShop(), nullptr, done);
    EXPECT_FALSE(world.sequence->gameObject().activeSelf());
}

}  // namespace
