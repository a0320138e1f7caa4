#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/GameWorld.h"
#include "platform/ui/UIElement.h"
#include "rewards/fieldshopUI.h"
#include "economy/EconomyWorld.h"
#include "screens/ZooInfoLayout.h"
#include "screens/zooinfoUI.h"
#include "app/TouchCameraRig.h"

namespace {

using platform::Gesture;
using platform::GestureKind;
using platform::UIElement;
using uitest::TouchCameraRig;

constexpr const char* kTapScreens[] = {"zooinfo", "lanes", "boat", "fieldshop"};

// The little park of GameWorld (enclosure items 1 and 2, the cafe as item 11), the park camera, and the
// four screens a tap can open, all hidden.
struct TouchCameraTaps : ::testing::Test {
    // Must be declared before the rig: members are built in declaration order, and the rig's
    // initializer uses world.engine.
    testsupport::GameWorld world;
    EconomyWorld economy;  // the enclosure screen prices its animal with the diamond discount
    TouchCameraRig rig{world.engine};
    zooinfoUI* zooinfo = nullptr;
    fieldshopUI* fieldshop = nullptr;

    void SetUp() override {
        Registry().ClearNavigationHistory();
        zooinfo = &ZooInfoLayout::Create(world.engine, nullptr);
        zooinfo->Init();
        fieldshop = &AddScreen<fieldshopUI>("fieldshop");
        AddScreen<UIBase>("lanes");
        AddScreen<UIBase>("boat");
    }
    void TearDown() override {
        Registry().ClearNavigationHistory();
        world.document().IsTutorial = false;
    }

    static platform::ScreenRegistry& Registry() { return platform::ScreenRegistry::Current(); }

    template <typename Screen>
    Screen& AddScreen(const std::string& name) {
        platform::GameObject& object = world.engine.CreateGameObject(name);
        auto& element = object.AddComponent<UIElement>();
        element.elementName = name;
        // The category has to match the one passed to GetUiElements in the first test, which looks
        // the screens up by name and "SceneMain".
        element.elementCategory = "SceneMain";
        auto& screen = object.AddComponent<Screen>();
        screen.Init();
        return screen;
    }

    void Tap(int layer, const std::string& name) {
        // A new object is made on every call and left in the engine, so tapping the same name
        // twice picks two different objects. What stays the same between such taps is only the
        // layer and the name.
        platform::GameObject& picked = world.engine.CreateGameObject(name);
        picked.layer = layer;
        Gesture gesture;
        gesture.pickedObject = &picked;
        TouchCameraRig::Raise(GestureKind::SimpleTap, gesture);
    }

    std::shared_ptr<ItemTable::Data> Own(int key) {
        // The record is dereferenced unchecked, so key must be in the item table. The payment
        // returns nothing used here, which is why the player's items are searched by table key
        // afterwards; null means no such item arrived.
        world.document().PaymentItem(*GameDocument::GetItemRecord(key));
        for (const auto& [id, item] : world.user().useritems)
            if (item->key == key) return item;
        return nullptr;
    }

    std::vector<std::string> ShownScreens() {
        std::vector<std::string> shown;
        // The order follows kTapScreens, and a comparison with a one-element list also proves that
        // the other three screens are hidden.
        for (const char* name : kTapScreens)
            if (world.IsShown(name)) shown.push_back(name);
        return shown;
    }
};

struct TapCase {
    const char* what;
    int layer;
    const char* name;
    bool ownCafe;
    const char* opens;  // empty: nothing opens
};

TEST_F(TouchCameraTaps, ATapOpensTheScreenOfTheObjectsLayerAndName) {
    const std::vector<TapCase> cases{
        {"an enclosure", 9, "2", false, "zooinfo"},
        {"an open lane", 10, "BillingPoint1", false, "lanes"},
        {"the bus stop", 11, "BusStop", false, "boat"},
        {"an owned field shop", 16, "cafe", true, "fieldshop"},
        {"a closed lane", 13, "BillingPoint2", false, "lanes"},
        {"a lane's booth", 14, "Booth2", false, "lanes"},
        {"the ground", 0, "Ground", false, ""},
        {"an enclosure name that is no number", 9, "horse", false, ""},
        {"an enclosure number with trailing text", 9, "1a", false, ""},
        {"an enclosure without an item", 9, "3", false, ""},
        {"a field shop not owned", 16, "cafe", false, ""},
        {"a field shop not owned and not in the table", 16, "souvenir", true, ""},
        {"another building on the field shop layer", 16, "kiosk", true, ""},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        world.user().useritems.clear();
        if (c.ownCafe) Own(11);
        Tap(c.layer, c.name);
        const std::string opens = c.opens;
        if (opens.empty()) {
            EXPECT_TRUE(ShownScreens().empty());
            EXPECT_EQ(Registry().navigationHistoryCount(), 0u);
            continue;
        }
        EXPECT_EQ(ShownScreens(), std::vector<std::string>{opens});
        EXPECT_EQ(Registry().navigationHistoryCount(), 1u) << "the back key closes it";
        const auto* element = Registry().GetUiElements(opens, "SceneMain").front();
        EXPECT_EQ(element->state(), UIElement::State::Showing) << "it opens with its animation";
        Registry().BackButtonEvent();
        world.engine.Run(0.5);
        EXPECT_TRUE(ShownScreens().empty());
    }
}

TEST_F(TouchCameraTaps, AnOwnedEnclosureShowsThePlayersAnimalAndAnotherTheTableRecord) {
    const auto horse = Own(1);
    Tap(9, "1");
    // Shared pointers compare by address, so an equal copy would not pass: the screen must hold
    // the very object in the player's items.
    EXPECT_EQ(zooinfo->item.Value(), horse);
    EXPECT_FALSE(zooinfo->item.Value()->instanceid.empty());

    Tap(9, "2");
    const auto deerRecord = GameDocument::GetItemRecord(2);
    EXPECT_EQ(zooinfo->item.Value(), deerRecord) << "an enclosure not bought yet shows the table's record";
    EXPECT_TRUE(zooinfo->item.Value()->instanceid.empty());
}

TEST_F(TouchCameraTaps, TheSameShopOrEnclosureTappedAgainIsAnnouncedAgain) {
    const auto cafe = Own(11);
    std::vector<std::shared_ptr<ItemTable::Data>> animals, shops;
    // Subscribing delivers the current value first; skipping it leaves only the taps to count.
    auto animalWatch = zooinfo->item.SkipFirst().Subscribe([&](const auto& item) { animals.push_back(item); });
    auto shopWatch = fieldshop->shop.SkipFirst().Subscribe([&](const auto& item) { shops.push_back(item); });
    for (int i = 0; i < 2; ++i) {
        Tap(9, "2");
        Tap(16, "cafe");
    }
    // Two rounds set the same item twice and must give two notifications. A value that swallowed
    // equal assignments would give one.
    EXPECT_EQ(animals.size(), 2u);
    ASSERT_EQ(shops.size(), 2u);
    EXPECT_EQ(shops.front(), cafe);
    EXPECT_EQ(fieldshop->shop.Value(), cafe);
}

TEST_F(TouchCameraTaps, TapsStillOpenScreensDuringTheTutorial) {
    world.document().IsTutorial = true;
    Tap(11, "BusStop");
    EXPECT_TRUE(world.IsShown("boat"));
}

TEST_F(TouchCameraTaps, ATapOnNothingDoesNothing) {
    TouchCameraRig::Raise(GestureKind::SimpleTap, Gesture{});
    EXPECT_TRUE(ShownScreens().empty());
    EXPECT_EQ(Registry().navigationHistoryCount(), 0u);
}

}  // namespace
