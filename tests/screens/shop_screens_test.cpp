#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizationScope.h"
#include "localization/LoggedWarnings.h"
#include "platform/localization/Localization.h"
#include "rewards/OfflineLayout.h"
#include "rewards/RewardScreens.h"
#include "screens/ShopCell.h"
#include "screens/ShopWorld.h"
#include "services/AssetBundleDocument.h"

namespace {

using shoptest::ShopWorld;

// Reads the rows from the list anew at each call, so it can be used before and after a purchase to
// see an entry leave.
std::vector<std::string> Titles(ShopWorld& world) {
    std::vector<std::string> titles;
    for (ShopCell* cell : ShopWorld::Rows<ShopCell>(ShopWorld::ViewOf(*world.shop.shop)))
        titles.push_back(cell->title->text);
    return titles;
}

// The index is the row's place among the packs on show, not the entry's key. at() throws when
// there is no such row.
ShopCell& CellOf(ShopWorld& world, size_t index) {
    return *ShopWorld::Rows<ShopCell>(ShopWorld::ViewOf(*world.shop.shop)).at(index);
}

void Tap(ShopCell& cell) { cell.clickAction->OnPointerClick({0.f, 0.f}); }

TEST(ShopScreen, ListsTheDiamondPacksOnOfferAndHandsATappedPackOverAtOnceIntoStorage) {
    ShopWorld world;
    world.Open("shop");
    EXPECT_EQ(Titles(world), (std::vector<std::string>{"diamond_pack_1", "diamond_pack_3"}));
    ShopCell& pack = CellOf(world, 1);
    EXPECT_EQ(pack.count->text, "500");
    EXPECT_EQ(pack.shopitemImg->sprite, (platform::Sprite{"diamond_pack_3", 1}));
    EXPECT_TRUE(world.game.file().KeyExists("shop")) << "each cell that receives an entry writes the shop group";
    EXPECT_FALSE(world.OnDisk()->KeyExists("shop")) << "into the contents; storage waits for a hand-over";

    Tap(pack);
    world.Settle();
    ASSERT_TRUE(world.IsShown("shopdetail"));
    EXPECT_EQ(world.shop.detail->shoptitle->text, "diamond_pack_3");
    EXPECT_EQ(world.shop.detail->shopText->text, "diamond_pack_3_desc");
    world.shop.detail->buyBtn->Click();
    // 500 rather than 1000 diamonds afterwards shows that the first press alone was honoured,
    // though the dialog has not had time to close.
    world.shop.detail->buyBtn->Click();  // a second press in the same frame
    world.Settle();
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 500) << "paid once";
    EXPECT_TRUE(world.IsShown("itemgettoast"));
    EXPECT_FALSE(world.IsShown("shopdetail"));
    // Compares the pointers: the document holds the table's own record, not a copy, so listeners
    // see the fields the purchase changed.
    EXPECT_EQ(ShopWorld::Document().paymentitem.Value(), ShopWorld::Entry(7));
    EXPECT_EQ(Titles(world), (std::vector<std::string>{"diamond_pack_1"})) << "the taken pack leaves the list at once";

    // OnDisk reads what has reached storage, while file() gives the contents held in memory. The
    // list had written the shop group to memory alone, so finding it here shows that the hand-over
    // saved it.
    const auto saved = world.OnDisk()->Load<platform::RecordsByInt>("shop");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->find(7)->Get<bool>("buycash"), true) << "in storage without waiting for another save";
    EXPECT_EQ(world.OnDisk()->Load<int32_t>("diamond"), 500);
}

TEST(ShopScreen, ClosingTheDetailWithoutTakingChangesNothingAndAPressWhileClosingGivesNothing) {
    ShopWorld world;
    // Giving the detail an entry opens it directly, without going through the shop list.
    world.shop.detail->SetData(ShopWorld::Entry(5));
    world.Settle();
    world.Back();
    EXPECT_FALSE(ShopWorld::Entry(5)->buycash);
    world.shop.detail->SetData(ShopWorld::Entry(5));
    world.Settle();
    // No Settle follows, which leaves the dialog halfway through closing when the button is
    // pressed. With one, the test would press a dialog already closed and miss this case.
    world.Back();  // the dialog begins to close; a press now comes too late
    world.shop.detail->buyBtn->Click();
    world.Settle();
    EXPECT_FALSE(ShopWorld::Entry(5)->buycash);
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 0);
}

TEST(ShopPackages, ThePackageButtonOffersTheBeginnerThenTheMiddlePackageThenGoes) {
    ShopWorld world;
    platform::Button* package = world.hud->packageBtn;
    for (const char* offered : {"beginner_package", "middle_package"}) {
        SCOPED_TRACE(offered);
        // Checked at the top of each round: after the beginner package is bought, the button must
        // still be there to offer the middle one.
        ASSERT_TRUE(package->gameObject().activeSelf());
        package->Click();
        world.Settle();
        ASSERT_TRUE(world.IsShown("shopdetail"));
        EXPECT_EQ(world.shop.detail->shoptitle->text, offered);
        world.shop.detail->buyBtn->Click();
        world.Settle();
    }
    EXPECT_TRUE(ShopWorld::Player().paymentstate.ContainsKey(EPaymentType::beginner));
    EXPECT_TRUE(ShopWorld::Player().paymentstate.ContainsKey(EPaymentType::middle));
    EXPECT_FALSE(package->gameObject().activeSelf()) << "the middle package hides the button at once";
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 0) << "packages give no diamonds";
}

// Stands in for a screen that offers a package and shows whether the player owns it.
class OwnedPanelScreen : public UIBase {
public:
    std::vector<bool> refreshes;
    void Refresh() override {
        // Records ownership at the moment of each redraw. The list then shows both how often the
        // screen was refreshed and whether the purchase was already in effect.
        refreshes.push_back(Singleton<DataManager>::Instance().USER.paymentstate.ContainsKey(EPaymentType::offline));
    }
};

TEST(ShopPackages, ThePackageTakesEffectOnTheScreenUnderneathWhenTheDetailCloses) {
    ShopWorld world;
    auto& object = world.game.engine.CreateGameObject("offline", &world.canvas.transform());
    auto& element = object.AddComponent<platform::UIElement>();
    // The world opens and checks screens by this name, so it is set before Init and before Open.
    element.elementName = "offline";
    element.elementCategory = "SceneMain";
    auto& offline = object.AddComponent<OwnedPanelScreen>();
    offline.Init();
    world.Open("offline");
    world.shop.detail->SetData(ShopWorld::Entry(3));
    world.Settle();
    world.Back();
    // A single entry also shows that opening the screen did not itself call Refresh.
    EXPECT_EQ(offline.refreshes, (std::vector<bool>{false})) << "closing without taking still redraws it";
    world.shop.detail->SetData(ShopWorld::Entry(3));
    world.Settle();
    world.shop.detail->buyBtn->Click();
    world.Settle();
    // The second value is true only if the payment is recorded before the screen underneath is
    // refreshed. With the order reversed it would be false and the panel would stay out of date.
    EXPECT_EQ(offline.refreshes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(world.IsShown("offline"));
    EXPECT_TRUE(ShopWorld::Entry(3)->buycash);
}

TEST(ShopPackages, HiringTheCafeStaffFromTheFieldShopSwapsItsPanelsAsTheDetailCloses) {
    // The cafe package is the shop's one entry, so the hire button has to find it by its payment
    // type or fail.
    ShopWorld world(shoptest::Shop({{14, "cafe_package", EShopTabType::Package, true, 0, EPaymentType::cafe}}));
    RewardScreens rewards = RewardScreens::Create(world.game.engine, &world.canvas.transform(), world.hud);
    rewards.fieldshop->Init();
    // A copy of the item record, so that what happens to the player's cafe does not alter the
    // table.
    auto cafe = std::make_shared<ItemTable::Data>(*GameDocument::GetItemRecord(11));
    ShopWorld::Player().useritems.insert_or_assign(cafe->instanceid, cafe);
    rewards.fieldshop->SetData(cafe);
    world.Settle();
    ASSERT_TRUE(rewards.fieldshop->adsTr->activeSelf());
    rewards.fieldshop->hireBtn->Click();
    world.Settle();
    ASSERT_TRUE(world.IsShown("shopdetail"));
    EXPECT_EQ(world.shop.detail->shoptitle->text, "cafe_package");
    world.shop.detail->buyBtn->Click();
    // Checked before Settle, while the detail is still closing: the panels have to swap within the
    // press itself.
    EXPECT_FALSE(rewards.fieldshop->adsTr->activeSelf()) << "the staff collect without an ad, at once";
    EXPECT_TRUE(rewards.fieldshop->noadsTr->activeSelf());
    world.Settle();
    EXPECT_TRUE(world.IsShown("fieldshop"));
    EXPECT_FALSE(world.IsShown("shopdetail"));
}

TEST(ShopPackages, TheOfflinePackageTakenFromTheOfflineScreenShowsItsOwnedPanelAndTheLargerAmount) {
    // The text is reduced to its two values, so that the change of amount must show in it.
    LocalizationScope texts({{"English", {{"offline_msg", "{0} | {1}"}}}});
    ShopWorld world;
    offlineUI& offline = OfflineLayout::Create(world.game.engine, &world.canvas.transform());
    offline.Init();
    // Three hours away is more than the two that count without the package, so buying it has to
    // raise the amount. A shorter absence would give the same text before and after.
    ShopWorld::Player().offlinetime.SetValue(EconomyWorld::kNow - 3 * EconomyWorld::kHour);
    world.Open("offline");
    ASSERT_TRUE(offline.nonpaymentTr->activeSelf());
    // Kept as a copy, because the label is overwritten when the purchase redraws the screen.
    const std::string before = offline.offlinegold->text;
    offline.upgradeBtn->Click();
    world.Settle();
    ASSERT_TRUE(world.IsShown("shopdetail"));
    EXPECT_EQ(world.shop.detail->shoptitle->text, "offline_package");
    world.shop.detail->buyBtn->Click();
    EXPECT_TRUE(offline.paymentTr->activeSelf()) << "the owned panel, at once";
    EXPECT_FALSE(offline.nonpaymentTr->activeSelf());
    EXPECT_NE(offline.offlinegold->text, before) << "three hours count now, not two";
    world.Settle();
    EXPECT_TRUE(world.IsShown("offline"));
}

// Every detail says what the entry holds and what it costs, and says it again in a language chosen while it
// is open.
TEST(ShopDetail, ShowsWhatAPackOrAPackageHoldsAndItsPriceInTheLanguageOfTheMoment) {
    LocalizationScope texts({{"English",
                              {{"shop_contents_diamonds", "Holds {0} diamonds"},
                               {"shop_contents_package", "Holds its effect"},
                               {"shop_price_free", "Free"}}},
                             {"Korean", {{"shop_contents_diamonds", "다이아몬드 {0}개"}, {"shop_price_free", "무료"}}}});
    ShopWorld world;
    shopdetailUI& detail = *world.shop.detail;
    detail.SetData(ShopWorld::Entry(7));
    world.Settle();
    EXPECT_EQ(detail.contentText->text, "Holds 500 diamonds\nFree");
    platform::Localization::SetCurrentLanguage("Korean");
    EXPECT_EQ(detail.contentText->text, "다이아몬드 500개\n무료") << "the open dialog re-reads its texts";
    platform::Localization::SetCurrentLanguage("English");
    world.Back();
    world.hud->packageBtn->Click();
    world.Settle();
    ASSERT_TRUE(world.IsShown("shopdetail"));
    EXPECT_EQ(detail.contentText->text, "Holds its effect\nFree") << "a package holds what its description says";
}

TEST(SaleScreen, ShowsTheSaleTheHudCountsDownAndLeadsToItsDetail) {
    ShopWorld world;
    // The world's HUD has a sale running from the start, with no step needed here to offer one.
    ASSERT_TRUE(world.hud->saleBtn->gameObject().activeSelf());
    world.hud->saleBtn->Click();
    world.Settle();
    ASSERT_TRUE(world.IsShown("sale"));
    EXPECT_EQ(world.shop.sale->title->text, "sale_diamond_1");
    world.shop.sale->buyBtn->Click();
    world.Settle();
    // The sale screen gives way to the detail and does not stay open beneath it.
    EXPECT_FALSE(world.IsShown("sale"));
    ASSERT_TRUE(world.IsShown("shopdetail"));
    world.shop.detail->buyBtn->Click();
    world.Settle();
    EXPECT_EQ(ShopWorld::Player().diamond.Value(), 1000);
    // The purchase sets the end time back to 0, which ends the offer well before its time is up.
    EXPECT_EQ(ShopWorld::Entry(11)->endtime, 0);
    EXPECT_FALSE(world.hud->saleBtn->gameObject().activeSelf()) << "the countdown stops and the button goes";
    EXPECT_EQ(world.hud->CurrentSale(), nullptr);
}

TEST(SaleScreen, WithNoSaleRunningItClosesAndSaysSo) {
    // A shop with one package and no sale entry, so the HUD has nothing to count down and the
    // screen has nothing to show.
    ShopWorld world(shoptest::Shop({{1, "beginner_package", EShopTabType::Package, false, 0, EPaymentType::beginner}}));
    world.Open("sale");
    EXPECT_FALSE(world.IsShown("sale"));
    EXPECT_TRUE(world.IsShown("MessageBox_OK"));
    EXPECT_EQ(world.game.screens.messageBoxOk->_mainText->text, "sale_none_msg");
}

TEST(ShopBadInput, AnEntryWithoutArtOrACellWithoutAnEntryDrawsAPlateAndWarnsOnce) {
    LoggedWarnings warnings;
    // The bundles are shared by the whole process, so this is a reference to the real list and the
    // next line takes a copy to put back at the end.
    auto& bundles = Singleton<AssetBundleDocument>::Instance().bundles;
    const auto previous = bundles;
    // The item bundle has art for diamond_pack_1 and none for diamond_pack_3, so one row draws
    // normally next to one that cannot.
    bundles = {std::make_shared<platform::AssetBundle>(), std::make_shared<platform::AssetBundle>(
                                                              platform::AssetBundle{"item", {"diamond_pack_1"}})};
    {
        // The inner block destroys the world before the bundles are put back, so its cells work
        // with the reduced list to the end.
        ShopWorld world;
        world.Open("shop");
        // Opening the shop a second time makes the list ask for the missing art again, which would
        // log a second warning if they were not limited to one.
        world.Back();
        world.Open("shop");
        ShopCell& packWithoutArt = CellOf(world, 1);
        EXPECT_TRUE(packWithoutArt.shopitemImg->sprite.empty());
        EXPECT_EQ(CellOf(world, 0).shopitemImg->sprite, (platform::Sprite{"diamond_pack_1", 1}));
        // An int is no shop entry. The cell had a pack before, so it also has to clear the old
        // title and forget the entry, or the tap below would open it.
        packWithoutArt.SetData(std::make_shared<int>(3));
        packWithoutArt.SetData(std::make_shared<int>(3));
        EXPECT_EQ(packWithoutArt.title->text, "");
        Tap(packWithoutArt);
        world.Settle();
        EXPECT_FALSE(world.IsShown("shopdetail")) << "a cell without an entry opens nothing";
    }
    bundles = previous;
    size_t art = 0, cells = 0;
    for (const std::string& line : warnings.Lines()) {
        // Each comparison adds 1 for a matching line. The art warning is recognised by the quoted
        // name of the missing picture.
        art += line.find("'diamond_pack_3'") != std::string::npos;
        cells += line.find("not a shop entry") != std::string::npos;
    }
    EXPECT_EQ(art, 1u);
    EXPECT_EQ(cells, 1u);
}

}  // namespace
