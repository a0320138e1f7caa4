/*
 * Checks the rules that change a player's balances, items, quests and milestones, plus the screen
 * state and tutorial steps that hang on the same document. Each test builds its own GameWorld,
 * drives its document with calls such as ChangeGoods, PaymentItem, SetQuest and SetSequence, and
 * then reads the user, the save file and the shown screens. Quest and milestone counters live in
 * the tables of the TableManager singleton, so tests fetch those tables after the world is built
 * and see the document's changes directly in them. Collecting goes through QuestRules and
 * SequenceRules, which pay into the same user.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/GameDocument.h"
#include "economy/GameWorld.h"
#include "economy/QuestRules.h"
#include "economy/SequenceRules.h"
#include "ui/TutorialScreen.h"

namespace {

using testsupport::GameWorld;

// One row of the ChangeGoods table. A negative count is a price and a positive one a gift;
// expected is the balance afterwards, which for a refused price equals the starting balance.
struct GoodsCase {
    const char* what;
    EGoodsType type;
    double balance;
    double count;
    double expected;
    bool paid;  // complete ran and no shortage box
};

// Diamonds are whole numbers, and the two 2.7 rows pin down how a fraction is treated. With 5
// diamonds the price is cut to 2 and leaves 3. With 2 diamonds the same price is refused, although
// the cut price would fit, so the check for enough money uses the uncut 2.7. A price equal to the
// balance is accepted: 100 gold minus 100 leaves 0.
TEST(ChangeGoods, PaysRefusesAndAlwaysSavesTheGoods) {
    const std::vector<GoodsCase> cases{
        {"gold: the whole balance", EGoodsType::Gold, 100, -100, 0, true},
        {"gold: one more than the balance", EGoodsType::Gold, 100, -101, 100, false},
        {"gold: nothing", EGoodsType::Gold, 100, 0, 100, true},
        {"gold: a gift", EGoodsType::Gold, 100, 25.5, 125.5, true},
        {"diamonds: 2.7 takes 2", EGoodsType::Diamond, 5, -2.7, 3, true},
        {"diamonds: 2.7 from 2", EGoodsType::Diamond, 2, -2.7, 2, false},
        {"diamonds: a gift", EGoodsType::Diamond, 5, 3, 8, true},
    };
    for (const GoodsCase& c : cases) {
        GameWorld world;
        if (c.type == EGoodsType::Gold) world.user().gold.SetValue(c.balance);
        if (c.type == EGoodsType::Diamond) world.user().diamond.SetValue(static_cast<int32_t>(c.balance));
        bool completed = false;
        world.document().ChangeGoods(c.type, c.count, false, [&] { completed = true; });
        // The int32_t diamond balance widens to double here, so one comparison serves both goods.
        const double now = c.type == EGoodsType::Gold ? world.user().gold.Value() : world.user().diamond.Value();
        EXPECT_DOUBLE_EQ(now, c.expected) << c.what;
        EXPECT_EQ(completed, c.paid) << c.what;
        EXPECT_EQ(world.IsShown("MessageBox_OK"), !c.paid) << c.what;
        // Both goods are compared with the file in every row, refused ones included, because the
        // save does not depend on the payment going through.
        EXPECT_EQ(world.file().Load<double>("gold"), world.user().gold.Value()) << c.what;
        EXPECT_EQ(world.file().Load<int32_t>("diamond"), world.user().diamond.Value()) << c.what;
        // The purchase sound needs a price that was really paid; a gift or a count of zero
        // completes without it.
        const bool bought = c.paid && c.count < 0;
        EXPECT_EQ(world.lastSound() == "Buy", bought) << c.what;
    }
}

TEST(ChangeGoods, CompleteRunsBeforeTheSaveAndAnnouncedGiftsShowTheToast) {
    GameWorld world;
    // The callback overwrites the balance that the payment left. Finding 7 in the file shows that
    // the save came after the callback, so changes made inside it are stored by the same call.
    world.document().ChangeGoods(EGoodsType::Gold, -100, false, [&] { world.user().gold.SetValue(7.0); });
    EXPECT_EQ(world.file().Load<double>("gold"), 7.0);

    world.document().ChangeGoods(EGoodsType::Diamond, 30, true);
    EXPECT_TRUE(world.IsShown("itemgettoast"));
    ASSERT_NE(world.screens.itemGetToast->item.Value(), nullptr);
    EXPECT_EQ(world.screens.itemGetToast->item.Value()->key, 10);
    EXPECT_EQ(world.screens.itemGetToast->count, "30");
    // The toast names the goods by item key, 10 for diamonds and 9 for gold, and shortens large
    // amounts: 1500000 is written as 1.5 A.
    world.document().ChangeGoods(EGoodsType::Gold, 1500000, true);
    EXPECT_EQ(world.screens.itemGetToast->item.Value()->key, 9);
    EXPECT_EQ(world.screens.itemGetToast->count, "1.5 A");
}

// Three outcomes of buying the same thing twice. Item 1 stays one entry and rises to level 2, item
// 2 becomes two separate entries, and item 11 stays one entry whose count is 2. Six purchases
// therefore leave four entries.
TEST(PaymentItem, AStackableAnimalOwnedAlreadyLevelsUpOthersAreAddedAgain) {
    GameWorld world;
    auto& items = *Singleton<TableManager>::Instance().ItemTable;
    world.document().PaymentItem(*items.at(1));
    world.document().PaymentItem(*items.at(1));
    world.document().PaymentItem(*items.at(2));
    world.document().PaymentItem(*items.at(2));
    world.document().PaymentItem(*items.at(11));
    world.document().PaymentItem(*items.at(11));
    ASSERT_EQ(world.user().useritems.size(), 4u);
    std::vector<int> keys;
    // The map key must repeat the item's own instanceid. The walk also gives the order of first
    // purchase, which is why the first entry below is item 1 and the last is item 11.
    for (const auto& [id, item] : world.user().useritems) {
        keys.push_back(item->key);
        EXPECT_EQ(id, item->instanceid);
    }
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 2, 11}));
    auto first = world.user().useritems.begin();
    EXPECT_EQ(first->second->level, 2) << "buying an owned animal again is its next level";
    EXPECT_EQ(std::prev(world.user().useritems.end())->second->count, 2);
    EXPECT_TRUE(world.file().KeyExists("items"));
}

TEST(Quests, EachEventCountsForItsOwnKindAndUpgradesForTheFirstQuestOfTheAnimal) {
    GameWorld world;
    auto& quests = *Singleton<TableManager>::Instance().QuestTable;
    world.document().SetQuest(EQuestType::Daily, 1, EQuestDailyType::ViewAds);
    world.document().SetQuest(EQuestType::IncomeAnimal, 1);
    world.document().SetQuest(EQuestType::Daily, 1, EQuestDailyType::Upgrade);
    world.document().SetQuest(EQuestType::UpgradeAnimal, 1);
    world.document().SetQuest(EQuestType::UpgradeAnimal, 1);
    world.document().SetQuest(EQuestType::UpgradeAnimal, 8);  // no quest names this animal
    // Counters are read in the table's key order. Both upgrades of animal 1 land on the fifth
    // quest, and no later quest shares them. The other three matching calls leave four quests at
    // 1, so one call can raise more than one quest.
    std::vector<int> counts;
    for (const auto& [key, quest] : quests) counts.push_back(quest->count);
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 1, 2, 0, 0}));
    EXPECT_TRUE(world.file().KeyExists("quest"));
}

// Follows a daily and an accumulated quest through reward, further counting and reset. The second
// daily reward moves the balance from 15 to 20, so this quest pays 5 each time it is taken.
TEST(Quests, RewardsPayOnceUntilTheDailyResetAndZeroGoalsAreCompleteAtOnce) {
    GameWorld world;
    auto& quests = *Singleton<TableManager>::Instance().QuestTable;
    auto& daily = *quests.at(2);
    auto& accumulated = *quests.at(3);
    // No event has been counted yet, so a goal of zero is met from the start.
    EXPECT_TRUE(quests.at(7)->IsComplete());
    EXPECT_FALSE(QuestRules::CollectReward(daily));
    world.document().SetQuest(EQuestType::Daily, 1, EQuestDailyType::Upgrade);
    world.document().SetQuest(EQuestType::IncomeAnimal, 1);
    int redraws = 0;
    EXPECT_TRUE(QuestRules::CollectReward(daily, [&] { ++redraws; }));
    EXPECT_TRUE(QuestRules::CollectReward(accumulated));
    EXPECT_EQ(world.user().diamond.Value(), 15);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(world.IsShown("itemgettoast"));
    world.document().SetQuest(EQuestType::Daily, 1, EQuestDailyType::Upgrade);
    EXPECT_FALSE(daily.IsComplete()) << "a taken quest stays taken while its counter rises";
    // The counter is now 2 against a goal of 1, and progress is reported as 2 rather than held at
    // 1.
    EXPECT_FLOAT_EQ(daily.GetProgress(), 2.f);

    // Emptied first so that the refill to 5 by InitVariable can be seen.
    world.user().roulettecount.SetValue(0);
    world.document().InitVariable();
    EXPECT_EQ(daily.count, 0);
    EXPECT_FALSE(daily.IsGet);
    EXPECT_TRUE(accumulated.IsGet) << "accumulated quests keep their state";
    EXPECT_EQ(world.user().roulettecount.Value(), 5);
    world.document().SetQuest(EQuestType::Daily, 1, EQuestDailyType::Upgrade);
    EXPECT_TRUE(QuestRules::CollectReward(daily));
    // The reset did not clear the accumulated quest's IsGet, so a second reward is refused and the
    // balance grows only by the daily one.
    EXPECT_FALSE(QuestRules::CollectReward(accumulated));
    EXPECT_EQ(world.user().diamond.Value(), 20);
}

// Events raise milestones that are not yet current, while rewards are taken strictly one after
// another. Billing and Login reach numbers 3 and 4 while number 1 is still waiting, and those
// counts are kept until their turn.
TEST(Milestones, CountAheadOfTheCurrentOneAndPayInTableOrder) {
    GameWorld world;
    auto& milestones = *Singleton<TableManager>::Instance().SequenceTable;
    int panelRedraws = 0;
    auto watch = world.document().sequenceChanged.Subscribe([&](platform::Unit) { ++panelRedraws; });
    for (int i = 0; i < 3; ++i) world.document().SetSequence(ESequenceType::Billing);
    world.user().attendcount.SetValue(5);
    world.document().SetSequence(ESequenceType::Login);
    world.document().SetSequence(ESequenceType::GetAnimal, 1);
    EXPECT_EQ(milestones.at(3)->count, 3);
    EXPECT_EQ(milestones.at(4)->count, 5) << "the attendance count itself, not one more";
    EXPECT_EQ(milestones.at(1)->count, 1);
    EXPECT_EQ(milestones.at(2)->count, 0) << "only the first milestone about the animal counts";
    // Three Billing calls, one Login and one GetAnimal give one notice each, whichever milestone
    // they raised.
    EXPECT_EQ(panelRedraws, 5);
    EXPECT_TRUE(world.file().KeyExists("sequence"));

    EXPECT_EQ(SequenceRules::Current()->key, 1);
    EXPECT_TRUE(SequenceRules::CollectCurrent());
    EXPECT_EQ(world.user().diamond.Value(), 5);
    EXPECT_EQ(world.screens.itemGetToast->count, "5");
    EXPECT_EQ(SequenceRules::Current()->key, 2);
    EXPECT_FALSE(SequenceRules::CollectCurrent()) << "the next one is below its goal";
    EXPECT_EQ(world.user().diamond.Value(), 5);
    // Set directly to meet the remaining goals. Numbers 3 and 4 already have their counts, so four
    // collections in a row succeed and use up the table; after that Current is null and collecting
    // returns false.
    milestones.at(2)->count = 1;
    milestones.at(5)->count = 1;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(SequenceRules::CollectCurrent());
    EXPECT_EQ(SequenceRules::Current(), nullptr);
    EXPECT_FALSE(SequenceRules::CollectCurrent());
}

// Screens of normal play that the around view pushes aside.
struct AroundViewScreens {
    explicit AroundViewScreens(platform::Engine& engine) {
        for (const char* name : {"main", "sequence", "zooinfo", "aroundview"}) {
            auto& element = engine.CreateGameObject(name).AddComponent<platform::UIElement>();
            element.elementName = name;
            element.elementCategory = "SceneMain";
            // Only the around view starts hidden, so its later appearance must come from the state
            // change.
            element.startHidden = std::string(name) == "aroundview";
            element.Init();
        }
    }
};

TEST(InterfaceState, TheAroundViewHidesTheHudAndClosingItBringsItBackWithTheEnclosureOnTop) {
    GameWorld world;
    AroundViewScreens screens(world.engine);
    auto& document = world.document();
    // Forcing the notification makes the subscribers run even if the state already holds this
    // value.
    document.uiState.SetValueAndForceNotify(EUIState::Screenshot);
    EXPECT_FALSE(world.IsShown("main"));
    EXPECT_FALSE(world.IsShown("sequence"));
    EXPECT_FALSE(world.IsShown("zooinfo"));
    EXPECT_TRUE(world.IsShown("aroundview"));
    document.uiState.SetValueAndForceNotify(EUIState::UI);
    EXPECT_TRUE(world.IsShown("main"));
    EXPECT_TRUE(world.IsShown("sequence"));
    EXPECT_TRUE(world.IsShown("zooinfo"));
    platform::ScreenRegistry::Current().BackButtonEvent();
    EXPECT_FALSE(world.IsShown("zooinfo")) << "the enclosure screen is the one entry of the fresh history";
    EXPECT_TRUE(world.IsShown("main"));
    document.uiState.SetValue(EUIState::None);
}

}  // namespace

namespace {

// Stands in for the real tutorial screen: it keeps each step's text and starts nothing by itself.
struct StepRecorder : TutorialScreen {
    std::vector<std::string> steps;
    void StartTutorial() override {}
    void Next(const std::string& text) override { steps.push_back(text); }
};

TEST(NextTutorial, PassesStepsToTheTutorialScreenOnlyWhileTheTutorialRuns) {
    GameWorld world;
    auto& object = world.engine.CreateGameObject("tutorial");
    auto& element = object.AddComponent<platform::UIElement>();
    element.elementName = "tutorial";
    element.elementCategory = "SceneMain";
    auto& tutorial = object.AddComponent<StepRecorder>();
    tutorial.Init();
    // Sent before the flag is set, so it is dropped. It is not held back for later either, since
    // the recorder ends with step02 alone.
    world.document().NextTutorial("step01");
    world.document().IsTutorial = true;
    world.document().NextTutorial("step02");
    world.document().IsTutorial = false;
    EXPECT_EQ(tutorial.steps, (std::vector<std::string>{"step02"}));
}

}  // namespace
