#include <gtest/gtest.h>

#include <limits>

#include "economy/ParkPurchases.h"
#include "platform/resources/TextResources.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"

namespace {

// The shipped tables, a save file of its own and a new player's park; put back afterwards.
class PurchaseWorld {
public:
    // The root is set before the tables are initialised, so that they come from the source
    // content. previousRoot was read earlier, when the members were initialised.
    PurchaseWorld() {
        platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
        Singleton<TableManager>::Instance().Init([] {});
        Singleton<SaveLoadController>::Instance().Open(saves.path());
        Reset();
    }
    ~PurchaseWorld() {
        // The player and tables outlive this object, so they are put back here for the next test.
        // The root is restored before the tables are initialised again. `saves` is destroyed after
        // this body has run.
        Reset();
        platform::TextResources::SetRoot(previousRoot);
        Singleton<TableManager>::Instance().Init([] {});
    }
    // A copy would run the destructor a second time and reset the shared player while the other
    // object is still in use.
    PurchaseWorld(const PurchaseWorld&) = delete;
    PurchaseWorld& operator=(const PurchaseWorld&) = delete;

    User& user() { return Singleton<DataManager>::Instance().USER; }

private:
    void Reset() {
        user().gold.SetValue(500.0);
        user().useritems.clear();
        user().billingkeypairs = User::StartingLanes();
        user().visitorsizelevel.SetValue(1);
        user().visitorfrequencysizelevel.SetValue(1);
    }

    std::filesystem::path previousRoot = platform::TextResources::Root();
    testsupport::TempDir saves;
};

TEST(ParkPurchases, PricesFollowTheFormulasAndMaximumsAreNotOffered) {
    PurchaseWorld world;
    User& user = world.user();
    const Purchase horse{Purchase::Kind::Animal, 1};
    const Purchase lane2{Purchase::Kind::Lane, 2};
    const Purchase size{Purchase::Kind::BusSize, 0};
    const Purchase frequency{Purchase::Kind::BusFrequency, 0};
    EXPECT_DOUBLE_EQ(ParkPurchases::Price(horse), 300.0);
    EXPECT_DOUBLE_EQ(ParkPurchases::Price(lane2), 150'000.0);
    EXPECT_DOUBLE_EQ(ParkPurchases::Price(size), 50.0);
    EXPECT_DOUBLE_EQ(ParkPurchases::Price(frequency), 40.0);
    EXPECT_EQ(ParkPurchases::Level(horse), 0);

    user.visitorsizelevel.SetValue(ParkPurchases::kMaxBusSizeLevel);
    // Each level takes one second off the time between buses, so the initial value minus one is
    // the level at which one second is left.
    user.visitorfrequencysizelevel.SetValue(user.visitorfrequencyinitvalue - 1);
    EXPECT_FALSE(ParkPurchases::Available(size));
    EXPECT_FALSE(ParkPurchases::Available(frequency)) << "buses come one second apart at most";
    for (const Purchase& offered : ParkPurchases::Offered()) {
        EXPECT_NE(offered.kind, Purchase::Kind::BusSize);
        EXPECT_NE(offered.kind, Purchase::Kind::BusFrequency);
    }
}

TEST(ParkPurchases, BuyingPaysOnceAndRaisesTheOwnedAnimalAndARefusalChangesNothing) {
    PurchaseWorld world;
    const Purchase horse{Purchase::Kind::Animal, 1};
    world.user().gold.SetValue(1000.0);
    ASSERT_TRUE(ParkPurchases::Buy(horse));
    EXPECT_EQ(ParkPurchases::Level(horse), 1);
    ASSERT_TRUE(ParkPurchases::Buy(horse));
    EXPECT_EQ(ParkPurchases::Level(horse), 2) << "a stackable animal bought again goes up a level";
    EXPECT_EQ(world.user().useritems.size(), 1u);
    // 1000 - 300 - 300 = 400: both purchases were paid, and the second raised the level of the one
    // item instead of adding another.
    EXPECT_DOUBLE_EQ(world.user().gold.Value(), 400.0);

    world.user().gold.SetValue(10.0);
    bool completed = false;
    // With 10 gold the price is out of reach. Buy must return false without running the callback,
    // and level and gold must stay as they were.
    EXPECT_FALSE(ParkPurchases::Buy(horse, [&] { completed = true; }));
    EXPECT_FALSE(completed);
    EXPECT_EQ(ParkPurchases::Level(horse), 2);
    EXPECT_DOUBLE_EQ(world.user().gold.Value(), 10.0);
}

// One level past the top of a 32-bit level would wrap round to a negative price that pays the player.
TEST(ParkPurchases, AnAnimalAtTheHighestLevelIsNotOfferedAgain) {
    PurchaseWorld world;
    const Purchase horse{Purchase::Kind::Animal, 1};
    world.user().gold.SetValue(1000.0);
    ASSERT_TRUE(ParkPurchases::Buy(horse));
    // The player owns the horse alone, so begin() is that item. Without the purchase asserted
    // above the map would be empty and begin() could not be dereferenced.
    world.user().useritems.begin()->second->level = std::numeric_limits<int32_t>::max();
    EXPECT_FALSE(ParkPurchases::Available(horse));
    const double gold = world.user().gold.Value();
    // Buy is called although Available has said no, because it must refuse on its own and not rely
    // on the caller having asked.
    EXPECT_FALSE(ParkPurchases::Buy(horse));
    EXPECT_DOUBLE_EQ(world.user().gold.Value(), gold);
    EXPECT_EQ(ParkPurchases::Level(horse), std::numeric_limits<int32_t>::max());
}

}  // namespace
