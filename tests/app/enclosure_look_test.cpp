#include <gtest/gtest.h>

#include <memory>

#include "app/EnclosureLook.h"
#include "app/ParkArt.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParkLabel.h"
#include "platform/resources/TextResources.h"
#include "platform/engine/SpriteRenderer.h"
#include "player/DataManager.h"
#include "holders/Singleton.h"
#include "tables/TableManager.h"

namespace {

// A locked enclosure is an empty lot behind its sign, which gives the animal's price; buying its animal turns
// the floor into the animal's habitat and takes the sign away, and losing the animal (a record reset) locks
// it again.
TEST(EnclosureLookTest, TheFloorIsTheLockedLotUntilTheAnimalIsOwnedThenItsHabitat) {
    const auto previousRoot = platform::TextResources::Root();
    platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
    Singleton<TableManager>::Instance().Init([] {});
    platform::Engine engine;
    auto& enclosure = engine.CreateGameObject("4");
    auto& floor = enclosure.AddComponent<platform::SpriteRenderer>();
    floor.sprite = {"", 1};
    auto& sign = engine.CreateGameObject("lock", &enclosure.transform());
    auto& look = enclosure.AddComponent<EnclosureLook>();
    look.enclosureNumber = 4;
    look.habitat = ParkArt::HabitatPicture("giraffe");
    look.floor = &floor;
    look.lock = &sign;
    look.price = &engine.CreateGameObject("price", &sign.transform()).AddComponent<platform::ParkLabel>();

    look.Update();
    EXPECT_EQ(floor.sprite.name, ParkArt::kLockedLot);
    EXPECT_TRUE(sign.activeSelf());
    EXPECT_EQ(look.price->text, "7,000") << "the giraffe's price in the item table";

    auto bought = std::make_shared<ItemTable::Data>();
    bought->type = EItemType::Zoo;
    bought->tablekey = 4;
    bought->instanceid = "enclosure-look-test";
    auto& owned = Singleton<DataManager>::Instance().USER.useritems;
    owned.insert_or_assign(bought->instanceid, bought);
    look.Update();
    EXPECT_EQ(floor.sprite.name, "habitat_giraffe");
    EXPECT_FALSE(sign.activeSelf());

    owned.erase(bought->instanceid);
    look.Update();
    EXPECT_EQ(floor.sprite.name, ParkArt::kLockedLot);
    EXPECT_TRUE(sign.activeSelf());
    platform::TextResources::SetRoot(previousRoot);
    Singleton<TableManager>::Instance().Init([] {});
}

}  // namespace
