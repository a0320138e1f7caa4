#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyWorld.h"
#include "economy/GameDocument.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "screens/MainHudLayout.h"
#include "screens/mainUI.h"
#include "screens/shopdetailUI.h"
#include "simulation/HumanController.h"
#include "support/FreshGame.h"

namespace hudtest {

constexpr int64_t kSecond = 1'000;
constexpr int64_t kHour = 3'600 * kSecond;
constexpr int64_t kSale = 48 * kHour;

// A shop of the two starter packages (keys 1 and 2), one diamond pack (key 3) and `sales` timed sales
// (keys 11, 12, ...), none offered or bought.
inline std::shared_ptr<ShopRows> ShopWithSales(int sales) {
    auto rows = std::make_shared<ShopRows>();
    auto add = [&](int key, const char* name, bool issale) {
        auto entry = std::make_shared<ShopTable::Data>();
        entry->key = key;
        entry->name = name;
        entry->issale = issale;
        rows->insert(key, entry);
    };
    add(1, "beginner_package", false);
    add(2, "middle_package", false);
    add(3, "diamond_pack_1", false);
    for (int i = 0; i < sales; ++i) add(11 + i, "sale", true);
    return rows;
}

// One run of the main scene's HUD over `shop`: the layout on a canvas, empty stand-ins for the screens it
// opens, a new player's record and a clock that moves with game time (plus any jump a test makes). A second
// world over the same shop is the next start of the game. Whatever it changes in the long-lived services
// goes back afterwards.
class HudWorld {
public:
    explicit HudWorld(std::shared_ptr<ShopRows> shop, int64_t start = EconomyWorld::kNow) : _start(start) {
        platform::Clock::Pin(start);
        _previousShop = std::exchange(EconomyWorld::Tables().ShopTable, std::move(shop));
        platform::ScreenRegistry::Current().ClearNavigationHistory();
        testsupport::FreshRecord();
        engine.SetInputHook(
            [this] { platform::Clock::Pin(_start + jump + std::llround(engine.time().time * 1000.0)); });
    }
    HudWorld(const HudWorld&) = delete;
    HudWorld& operator=(const HudWorld&) = delete;
    ~HudWorld() {
        testsupport::FreshDocument();
        platform::ScreenRegistry::Current().ClearNavigationHistory();
        EconomyWorld::Tables().ShopTable = std::move(_previousShop);
    }

    static User& Player() { return EconomyWorld::Player(); }
    static GameDocument& Document() { return Singleton<GameDocument>::Instance(); }
    std::shared_ptr<ShopTable::Data> Entry(int key) const {
        return *EconomyWorld::Tables().ShopTable->find(key);
    }

    // Builds the HUD and runs every screen's Init, as the main scene's controller does.
    mainUI& Start() {
        hud = &MainHudLayout::Create(engine, &canvas.transform());
        for (const char* name : {"shopdetail", "sale", "adarrived", "adbilling", "shop", "diamondshop",
                                 "quest", "roulette", "doublereward", "option"}) {
            AddStandIn(name);
        }
        for (UIBase* screen : engine.FindObjectsOfType<UIBase>()) screen->Init();
        return *hud;
    }

    shopdetailUI& detail() const { return *detailDialog; }

    void PlayUntil(double seconds) { engine.Run(seconds - engine.time().time); }

    // Visitors of the park in these states.
    void AddVisitors(int count, EHumanState state) {
        for (int i = 0; i < count; ++i) {
            auto& human = engine.CreateGameObject("Human").AddComponent<HumanController>();
            human.eHumanState = state;
            Document().activeHumanList.Add(&human);
        }
    }

    bool IsShown(const std::string& name) const {
        const auto elements = platform::ScreenRegistry::Current().GetUiElements(name, "SceneMain");
        return !elements.empty() && elements.front()->isVisible();
    }
    static bool IsUp(const platform::Button* button) { return button->gameObject().activeSelf(); }
    bool IsCounting() { return hud->saleCountdown && engine.routines().IsRunning(hud->saleCountdown); }

    EconomyWorld economy;
    platform::Engine engine;
    platform::GameObject& canvas = engine.CreateGameObject("Canvas");
    mainUI* hud = nullptr;
    int64_t jump = 0;  // milliseconds the wall clock is ahead of game time

private:
    void AddStandIn(const std::string& name) {
        platform::GameObject& object = engine.CreateGameObject(name, &canvas.transform());
        auto& element = object.AddComponent<platform::UIElement>();
        element.elementName = name;
        element.elementCategory = "SceneMain";
        if (name == shopdetailUI::kName) {
            detailDialog = &object.AddComponent<shopdetailUI>();
        } else {
            object.AddComponent<UIBase>();
        }
    }

    int64_t _start;
    std::shared_ptr<ShopRows> _previousShop;
    shopdetailUI* detailDialog = nullptr;
};

}  // namespace hudtest
