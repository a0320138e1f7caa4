#include <gtest/gtest.h>

#include <stdexcept>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ExtensionMethods.h"
#include "platform/notifications/Notifications.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/RectArea.h"
#include "screens/HudWorld.h"
#include "ui/CountUp.h"

namespace {

using hudtest::HudWorld;
using hudtest::kSecond;

// The flag brings in hidden buttons too, so the count further down includes the developer buttons,
// which are not up.
std::vector<platform::Button*> ButtonsOf(mainUI& hud) {
    std::vector<platform::Button*> buttons;
    hud.gameObject().GetComponentsInChildren(buttons, true);
    return buttons;
}

platform::Button& ButtonNamed(mainUI& hud, const std::string& name) {
    for (platform::Button* button : ButtonsOf(hud))
        if (button->gameObject().name == name) return *button;
    throw std::runtime_error("the HUD has no button " + name);
}

// Each part of the HUD is laid out on the smallest window, 800 x 600 layout units, and moves with its pin.
TEST(MainHudLayout, TheHudIsTheShownScreenMainWithEveryWidgetPlacedOnTheSmallestWindow) {
    HudWorld world(hudtest::ShopWithSales(1));
    mainUI& hud = world.Start();
    EXPECT_TRUE(world.IsShown("main"));
    const auto buttons = ButtonsOf(hud);
    EXPECT_EQ(buttons.size(), 6u + MainHudLayout::kLinks.size());
    for (platform::Button* button : buttons) {
        SCOPED_TRACE(button->gameObject().name);
        const platform::Transform* label = button->transform().Find("label");
        if (label == nullptr) label = button->transform().Find("text");
        ASSERT_NE(label, nullptr);
        EXPECT_NE(label->gameObject().GetComponent<platform::Text>(), nullptr);
        const auto* area = button->gameObject().GetComponent<platform::RectArea>();
        ASSERT_NE(area, nullptr);
        EXPECT_GE(area->rect.x, 0.f);
        EXPECT_GE(area->rect.y, 0.f);
        EXPECT_LE(area->rect.x + area->rect.width, 800.f);
        EXPECT_LE(area->rect.y + area->rect.height, 600.f);
    }
    EXPECT_FALSE(HudWorld::IsUp(hud.test)) << "developer buttons stay out of the players' way";
    EXPECT_FALSE(HudWorld::IsUp(hud.test2));
    EXPECT_EQ(hud.saleBtnText,
              hud.saleBtn->transform().Find("text")->gameObject().GetComponent<platform::Text>());
    const auto* goldIcon = hud.transform().Find("icon")->gameObject().GetComponent<platform::Picture>();
    EXPECT_EQ(goldIcon->sprite, (platform::Sprite{"gold_icon", 1}));
}

TEST(MainHudLayout, EachPlainButtonOpensItsScreenWithHistory) {
    HudWorld world(hudtest::ShopWithSales(1));
    mainUI& hud = world.Start();
    hud.arrivedBtn->gameObject().SetActive(true);
    hud.billingBtn->gameObject().SetActive(true);
    std::vector<std::pair<std::string, std::string>> links{
        {"adarrived", "adarrived"}, {"adbilling", "adbilling"}, {"sale", "sale"}};
    for (const auto& link : MainHudLayout::kLinks) links.emplace_back(link.screen, link.screen);
    for (const auto& [object, screen] : links) {
        SCOPED_TRACE(object);
        ASSERT_FALSE(world.IsShown(screen));
        ButtonNamed(hud, object).Click();
        EXPECT_TRUE(world.IsShown(screen));
        platform::ScreenRegistry::Current().BackButtonEvent();
        EXPECT_FALSE(world.IsShown(screen)) << "the back key closes it again";
    }
}

TEST(MainHudBalances, GoldShowsTheBalanceAndTheIncomePerMinuteInTheirFormat) {
    struct Case {
        double gold;
        const char* text;
    };
    const std::vector<Case> cases{
        {500.0, "500  <size=25>50/min</size>"},
        {1234.56, "1,234.5  <size=25>50/min</size>"},
        {2'500'000'000.0, "2.5 B  <size=25>50/min</size>"},
        {0.0, "0  <size=25>50/min</size>"},
    };
    HudWorld world(hudtest::ShopWithSales(1));
    HudWorld::Player().gold.SetValue(1.0);
    mainUI& hud = world.Start();
    for (const Case& c : cases) {
        HudWorld::Player().gold.SetValue(c.gold);
        world.PlayUntil(world.engine.time().time + CountUp::kSeconds);
        EXPECT_EQ(hud.goldTxt->text, c.text);
    }
}

TEST(MainHudBalances, GoldCountsUpToARiseAndDropsAtOnceToAPayment) {
    HudWorld world(hudtest::ShopWithSales(1));
    mainUI& hud = world.Start();
    const double start = world.engine.time().time;
    HudWorld::Player().gold.SetValue(1500.0);
    EXPECT_EQ(hud.goldTxt->text, "500  <size=25>50/min</size>") << "the count starts from the number on show";
    world.PlayUntil(start + CountUp::kSeconds / 2);
    const std::string midway = hud.goldTxt->text;
    EXPECT_NE(midway, "500  <size=25>50/min</size>");
    EXPECT_NE(midway, "1,500  <size=25>50/min</size>");
    world.PlayUntil(start + CountUp::kSeconds + 0.1);
    EXPECT_EQ(hud.goldTxt->text, "1,500  <size=25>50/min</size>");
    HudWorld::Player().gold.SetValue(1200.0);
    EXPECT_EQ(hud.goldTxt->text, "1,200  <size=25>50/min</size>");
}

TEST(MainHudBalances, OnlyAGoldChangeRewritesTheIncomeFigure) {
    HudWorld world(hudtest::ShopWithSales(1));
    mainUI& hud = world.Start();
    ASSERT_EQ(hud.goldTxt->text, "500  <size=25>50/min</size>") << "drawn at once from the current balance";
    world.economy.AddAnimal(300, 1);
    const double income = GameDocument::GetGoldPerMinute();
    ASSERT_NE(income, 50.0);
    EXPECT_EQ(hud.goldTxt->text, "500  <size=25>50/min</size>");
    // The smallest useful change: 500.01 still reads as 500, so what differs in the text is the
    // income, which had stayed at the old figure since the animal was added.
    HudWorld::Player().gold.SetValue(500.01);
    EXPECT_EQ(hud.goldTxt->text,
              "500  <size=25>" + ExtensionMethods::ToCurrencyString(income) + "/min</size>");
}

TEST(MainHudBalances, DiamondsAndNameFollowTheRecord) {
    HudWorld world(hudtest::ShopWithSales(1));
    HudWorld::Player().diamond.SetValue(40);
    HudWorld::Player().name.SetValue("Mina");
    mainUI& hud = world.Start();
    EXPECT_EQ(hud.diamondTxt->text, "40");
    EXPECT_EQ(hud.nameTxt->text, "Mina");
    HudWorld::Player().diamond.SetValue(1234567);
    HudWorld::Player().name.SetValue("Jun");
    EXPECT_EQ(hud.diamondTxt->text, "1234567") << "plain digits, not the currency scale";
    EXPECT_EQ(hud.nameTxt->text, "Jun");
}

// A name is the player's own text: its angle brackets are shown, and it is drawn on one line, cut to fit.
TEST(MainHudBalances, TheNameIsShownAsTypedOnOneLine) {
    HudWorld world(hudtest::ShopWithSales(1));
    HudWorld::Player().name.SetValue("<color=red><size=300>Big</size>");
    mainUI& hud = world.Start();
    // A single run holding the whole string, with no size of its own, shows that the tags were not
    // taken as markup.
    ASSERT_EQ(hud.nameTxt->Runs().size(), 1u);
    EXPECT_EQ(hud.nameTxt->Runs().front().text, "<color=red><size=300>Big</size>");
    EXPECT_FALSE(hud.nameTxt->Runs().front().size);
    EXPECT_TRUE(hud.nameTxt->ellipsis);
}

// The side buttons by the park's queues: when each first comes up (seconds after the HUD starts; 0 = not
// within 70 seconds).
struct SideCase {
    int ready;   // visitors queued at a lane
    int others;  // visitors elsewhere in the park
    std::vector<int32_t> lanes;
    int arrivedAt;
    int billingAt;
};

TEST(MainHudSideButtons, EachComesUpWhenItsCounterPassesItsLimit) {
    // The rows fit two limits. A queue is crowded from two waiting visitors per open lane, and
    // both buttons then come up at 31 s: two visitors suffice for one lane, while two lanes need
    // four and three bring nothing. With at most one visitor waiting the park is quiet, and the
    // visitors' button comes up at 21 s. Lane levels do not matter, only whether a lane is open,
    // and visitors elsewhere are not counted. In the last row one visitor and no open lane meet
    // both conditions, hence 21 and 31.
    const std::vector<SideCase> cases{
        {0, 0, {1, 0, 0, 0}, 21, 0},  {1, 6, {1, 0, 0, 0}, 21, 0},  {2, 0, {1, 0, 0, 0}, 31, 31},
        {2, 0, {2, 1, 0, 0}, 0, 0},   {4, 3, {1, 3, 0, 0}, 31, 31}, {3, 0, {1, 3, 0, 0}, 0, 0},
        {1, 0, {0, 0, 0, 0}, 21, 31},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "ready " << c.ready << ", lanes " << ::testing::PrintToString(c.lanes));
        HudWorld world(hudtest::ShopWithSales(1));
        auto& lanes = HudWorld::Player().billingkeypairs;
        lanes.Clear();
        for (size_t i = 0; i < c.lanes.size(); ++i) lanes.Add(static_cast<int32_t>(i + 1), c.lanes[i]);
        world.AddVisitors(c.ready, EHumanState::Ready);
        world.AddVisitors(c.others, EHumanState::Around);
        mainUI& hud = world.Start();
        EXPECT_FALSE(HudWorld::IsUp(hud.arrivedBtn));
        EXPECT_FALSE(HudWorld::IsUp(hud.billingBtn));
        int arrivedUp = 0;
        int billingUp = 0;
        // Stops early once both buttons have been seen, so a 0 left over means that the button
        // stayed hidden for all 70 seconds.
        for (int second = 1; second <= 70 && (arrivedUp == 0 || billingUp == 0); ++second) {
            // Looks half a second past each full second, when that second's tick is done and the
            // next is not yet due.
            world.PlayUntil(second + 0.5);
            if (arrivedUp == 0 && HudWorld::IsUp(hud.arrivedBtn)) arrivedUp = second;
            if (billingUp == 0 && HudWorld::IsUp(hud.billingBtn)) billingUp = second;
        }
        EXPECT_EQ(arrivedUp, c.arrivedAt);
        EXPECT_EQ(billingUp, c.billingAt);
    }
}

TEST(MainHudSideButtons, AQuietParkResetsTheVisitorsCounterEvery21SecondsShownOrNot) {
    HudWorld world(hudtest::ShopWithSales(1));
    mainUI& hud = world.Start();
    world.PlayUntil(21.5);
    ASSERT_TRUE(HudWorld::IsUp(hud.arrivedBtn));
    EXPECT_EQ(hud.arriveduitime, 0);
    world.PlayUntil(30.5);
    EXPECT_EQ(hud.arriveduitime, 9);
    world.PlayUntil(42.5);
    // The counter restarted at 21 s, so 30.5 s finds 9 and the next reset falls at 42 s.
    EXPECT_EQ(hud.arriveduitime, 0) << "reset again although the button was still up";
    hud.arrivedBtn->gameObject().SetActive(false);  // the offer screen closed
    // Hiding the button does not restart the counter. It runs from the reset at 42 s, so the
    // button is still down at 62 s and returns at 63 s.
    world.PlayUntil(62.5);
    EXPECT_FALSE(HudWorld::IsUp(hud.arrivedBtn));
    world.PlayUntil(63.5);
    EXPECT_TRUE(HudWorld::IsUp(hud.arrivedBtn));
    EXPECT_EQ(hud.billinguitime, 63) << "a quiet park never resets the billing counter";
}

TEST(MainHudSideButtons, ACrowdedParkBringsAButtonBackOnly31SecondsAfterItLastCameUpAndOnlyWhenHidden) {
    HudWorld world(hudtest::ShopWithSales(1));
    world.AddVisitors(3, EHumanState::Ready);
    mainUI& hud = world.Start();
    world.PlayUntil(31.5);
    ASSERT_TRUE(HudWorld::IsUp(hud.arrivedBtn));
    ASSERT_TRUE(HudWorld::IsUp(hud.billingBtn));
    world.PlayUntil(40.5);
    EXPECT_EQ(hud.arriveduitime, 9) << "the counter runs on while the button is up";
    hud.arrivedBtn->gameObject().SetActive(false);  // its offer screen closed; the billing one is still up
    // The counter was reset at 31 s. It stands at 30 here, one short of what a crowded park needs,
    // and brings the button back at 62 s.
    world.PlayUntil(61.5);
    EXPECT_FALSE(HudWorld::IsUp(hud.arrivedBtn));
    world.PlayUntil(62.5);
    EXPECT_TRUE(HudWorld::IsUp(hud.arrivedBtn));
    EXPECT_EQ(hud.arriveduitime, 0);
    EXPECT_EQ(hud.billinguitime, 31) << "a button still up is not brought up again, so its counter runs on";
    hud.billingBtn->gameObject().SetActive(false);  // now the other way round
    // The billing counter already stood at 31 when its button was hidden, so the very next tick
    // brings the button up and resets the counter, with no new wait of 31 seconds.
    world.PlayUntil(63.5);
    EXPECT_TRUE(HudWorld::IsUp(hud.billingBtn));
    EXPECT_EQ(hud.billinguitime, 0);
    world.PlayUntil(93.5);
    // Counted from the reset at 62 s: the button is still up, so reaching 31 does not reset it,
    // unlike in a quiet park.
    EXPECT_EQ(hud.arriveduitime, 31);
}

TEST(MainHudPackage, TheButtonOffersTheNextStarterPackageUntilTheMiddleOneIsOwned) {
    struct Case {
        std::vector<EPaymentType> owned;
        std::optional<std::string> offered;  // nothing: the button is hidden
    };
    // Owning the middle package hides the button even without the beginner one; owning just the
    // beginner package moves the offer on to the middle one. Other packages, such as customer,
    // change nothing.
    const std::vector<Case> cases{
        {{}, "beginner_package"},
        {{EPaymentType::beginner}, "middle_package"},
        {{EPaymentType::customer}, "beginner_package"},
        {{EPaymentType::middle}, std::nullopt},
        {{EPaymentType::beginner, EPaymentType::middle}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered.value_or("hidden"));
        HudWorld world(hudtest::ShopWithSales(1));
        for (EPaymentType package : c.owned) world.economy.Own(package);
        mainUI& hud = world.Start();
        ASSERT_EQ(HudWorld::IsUp(hud.packageBtn), c.offered.has_value());
        if (!c.offered) continue;
        hud.packageBtn->Click();
        EXPECT_TRUE(world.IsShown("shopdetail"));
        EXPECT_EQ(platform::ScreenRegistry::Current().navigationHistoryCount(), 1u);
        ASSERT_NE(world.detail().shop.Value(), nullptr);
        EXPECT_EQ(world.detail().shop.Value()->name, *c.offered);
    }
}

TEST(MainHudPackage, GettingTheMiddlePackageWhileTheHudIsUpHidesTheButton) {
    HudWorld world(hudtest::ShopWithSales(1));
    mainUI& hud = world.Start();
    world.economy.Own(EPaymentType::beginner);
    ASSERT_TRUE(HudWorld::IsUp(hud.packageBtn));
    hud.packageBtn->Click();
    ASSERT_NE(world.detail().shop.Value(), nullptr);
    EXPECT_EQ(world.detail().shop.Value()->name, "middle_package");
    // No frame runs between this and the check, so the HUD has to react to the purchase itself.
    world.economy.Own(EPaymentType::middle);
    EXPECT_FALSE(HudWorld::IsUp(hud.packageBtn));
}

TEST(MainHudPackage, WithoutTheStarterEntriesThePressOpensNothing) {
    auto shop = hudtest::ShopWithSales(1);
    // With row 1 gone a player without packages has no entry to be offered, so the detail screen
    // must stay closed and its entry stay null.
    shop->erase(1);
    HudWorld world(shop);
    mainUI& hud = world.Start();
    hud.packageBtn->Click();
    EXPECT_FALSE(world.IsShown("shopdetail"));
    EXPECT_EQ(world.detail().shop.Value(), nullptr);
}

// Writes down what the developer buttons ask of the notification service.
class RecordingNotifications : public platform::Notifications {
public:
    // Both results live in the test's own variables, because the service itself is handed over to
    // Notifications and is out of the test's reach afterwards.
    std::vector<platform::Notification>* scheduled = nullptr;
    int* cancelAlls = nullptr;

    void RegisterChannel(const platform::NotificationChannel&) override {}
    void DeleteChannel(const std::string&) override {}
    void Initialize() override {}
    int Schedule(const platform::Notification& notification) override {
        scheduled->push_back(notification);
        // The ids count up from 1, as the list has already grown when its size is read.
        return static_cast<int>(scheduled->size());
    }
    void Cancel(int) override {}
    void CancelAll() override { ++*cancelAlls; }
};

TEST(MainHudDeveloperButtons, TestSchedulesARepeatingReminderAndTest2CancelsThemAll) {
    std::vector<platform::Notification> scheduled;
    int cancelAlls = 0;
    auto service = std::make_unique<RecordingNotifications>();
    service->scheduled = &scheduled;
    service->cancelAlls = &cancelAlls;
    platform::Notifications::Install(std::move(service));
    {
        // The world lives in an inner block so that it is gone before the recorder is taken out
        // below.
        HudWorld world(hudtest::ShopWithSales(1));
        mainUI& hud = world.Start();
        hud.test->Click();
        EXPECT_TRUE(scheduled.empty()) << "hidden, so out of reach";
        hud.test->gameObject().SetActive(true);
        hud.test2->gameObject().SetActive(true);
        hud.test->Click();
        ASSERT_EQ(scheduled.size(), 1u);
        EXPECT_EQ(scheduled[0].title, "title");
        EXPECT_EQ(scheduled[0].text, "context");
        // The first reminder is due 5 seconds after the world's fixed time, and it then repeats
        // every 10 seconds.
        EXPECT_EQ(scheduled[0].fireTime.utcMilliseconds, EconomyWorld::kNow + 5 * kSecond);
        EXPECT_EQ(scheduled[0].repeat, std::chrono::milliseconds(10 * kSecond));
        hud.test2->Click();
        EXPECT_EQ(cancelAlls, 1);
    }
    // Takes the recorder out before the test ends, as it points at local variables of this test.
    platform::Notifications::Install(nullptr);
}

}  // namespace

#include "localization/LocalizationScope.h"

namespace {

TEST(MainHudLayout, ButtonLabelsSpeakThePlayersLanguageAndFollowAChange) {
    LocalizationScope texts({{"English", {{"hud_roulette", "Roulette"}, {"hud_shop", "Shop"}}},
                             {"Korean", {{"hud_roulette", "룰렛"}, {"hud_shop", "상점"}}}});
    platform::Localization::SetCurrentLanguage("Korean");
    HudWorld world(hudtest::ShopWithSales(1));
    mainUI& hud = world.Start();
    auto label = [&](const char* button) {
        return ButtonNamed(hud, button).transform().Find("label")->gameObject().GetComponent<platform::Text>()->text;
    };
    EXPECT_EQ(label("roulette"), "룰렛");
    EXPECT_EQ(label("shop"), "상점");
    world.engine.Step();  // the labels start listening with the scene's first frame
    platform::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(label("roulette"), "Roulette");
    EXPECT_EQ(label("shop"), "Shop");
}

}  // namespace
