#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyWorld.h"
#include "economy/GameDocument.h"
#include "economy/GameWorld.h"
#include "platform/savefile/SaveFile.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "player/SaveLoadController.h"
#include "screens/DiamondShopLayout.h"
#include "screens/MainHudLayout.h"
#include "screens/QuestLayout.h"
#include "screens/SequenceLayout.h"
#include "screens/ShopLayout.h"
#include "tables/TableManager.h"

namespace shoptest {

// Shop entries as a test writes them.
struct Entry {
    int key;
    const char* name;
    EShopTabType tab;
    bool isshop;
    int32_t reward;
    EPaymentType package;
    bool issale = false;
};

inline std::shared_ptr<ShopRows> Shop(const std::vector<Entry>& entries) {
    auto rows = std::make_shared<ShopRows>();
    for (const Entry& e : entries) {
        auto entry = std::make_shared<ShopTable::Data>();
        entry->key = e.key;
        entry->name = e.name;
        entry->desc = std::string(e.name) + "_desc";
        entry->image = e.name;
        entry->tabtype = e.tab;
        entry->isshop = e.isshop;
        entry->reward = e.reward;
        entry->limitkey = static_cast<int32_t>(e.package);
        entry->issale = e.issale;
        rows->insert(e.key, entry);
    }
    return rows;
}

// The game's offers: the two starter packages, the offline package, three diamond packs (the middle one not
// listed), a package listed in the shop's other tab and one timed sale.
inline std::shared_ptr<ShopRows> StandardShop() {
    return Shop({{1, "beginner_package", EShopTabType::Package, false, 0, EPaymentType::beginner},
                 {2, "middle_package", EShopTabType::Package, false, 0, EPaymentType::middle},
                 {3, "offline_package", EShopTabType::Package, true, 0, EPaymentType::offline},
                 {5, "diamond_pack_1", EShopTabType::Diamond, true, 100, EPaymentType::None},
                 {6, "diamond_pack_2", EShopTabType::Diamond, false, 300, EPaymentType::None},
                 {7, "diamond_pack_3", EShopTabType::Diamond, true, 500, EPaymentType::None},
                 {11, "sale_diamond_1", EShopTabType::Diamond, false, 1000, EPaymentType::None, true}});
}

// The main scene's screens of the shop, the upgrades, the quests and the milestones over a small park of
// tables (GameWorld's, with the shop and any quests and milestones a test gives), with the HUD beneath them
// and a save file of its own. Everything it changes in the long-lived services goes back afterwards.
class ShopWorld {
public:
    explicit ShopWorld(std::shared_ptr<ShopRows> entries = StandardShop(), std::shared_ptr<QuestRows> quests = nullptr,
                       std::shared_ptr<SequenceRows> milestones = nullptr) {
        auto& tables = Singleton<TableManager>::Instance();
        tables.ShopTable = std::move(entries);
        if (quests) tables.QuestTable = std::move(quests);
        if (milestones) tables.SequenceTable = std::move(milestones);
        platform::ScreenRegistry::Current().ClearNavigationHistory();
        auto before = game.engine.FindObjectsOfType<UIBase>();
        hud = &MainHudLayout::Create(game.engine, &canvas.transform());
        sequence = &SequenceLayout::Create(game.engine, &canvas.transform());
        shop = ShopLayout::Create(game.engine, &canvas.transform());
        upgrades = &DiamondShopLayout::Create(game.engine, &canvas.transform());
        quest = &QuestLayout::Create(game.engine, &canvas.transform());
        for (UIBase* screen : game.engine.FindObjectsOfType<UIBase>())
            if (std::find(before.begin(), before.end(), screen) == before.end()) screen->Init();
    }
    ~ShopWorld() {
        Document().paymentitem.SetValue(nullptr);
        platform::ScreenRegistry::Current().ClearNavigationHistory();
    }
    ShopWorld(const ShopWorld&) = delete;
    ShopWorld& operator=(const ShopWorld&) = delete;

    static GameDocument& Document() { return Singleton<GameDocument>::Instance(); }
    static User& Player() { return Singleton<DataManager>::Instance().USER; }
    static std::shared_ptr<ShopTable::Data> Entry(int key) {
        return *Singleton<TableManager>::Instance().ShopTable->find(key);
    }

    // Opens a screen as its HUD button does and lets its show finish.
    void Open(const std::string& name) {
        platform::ScreenRegistry::Current().ShowUiElement(name, "SceneMain", true, false);
        Settle();
    }
    void Back() {
        platform::ScreenRegistry::Current().BackButtonEvent();
        Settle();
    }
    void Settle() { game.engine.Run(0.5); }
    bool IsShown(const std::string& name) { return game.IsShown(name); }

    // The shown rows of a screen's scroll view, in display order, as their row behaviour.
    template <typename Cell>
    static std::vector<Cell*> Rows(platform::RecyclingScrollView& view) {
        std::vector<Cell*> cells;
        for (platform::GameObject* row : view.shownRows()) cells.push_back(row->GetComponent<Cell>());
        return cells;
    }
    static platform::RecyclingScrollView& ViewOf(UIBase& screen) {
        return *screen.transform().Find("scrollView")->gameObject().GetComponent<platform::RecyclingScrollView>();
    }

    // The save file as storage holds it now, read afresh.
    std::unique_ptr<platform::SaveFile> OnDisk() const {
        return std::make_unique<platform::SaveFile>(game.saves.path() / SaveLoadController::kFileName);
    }

    testsupport::GameWorld game;
    EconomyWorld economy;
    platform::GameObject& canvas = game.engine.CreateGameObject("Canvas");
    mainUI* hud = nullptr;
    sequenceUI* sequence = nullptr;
    ShopLayout shop;
    diamondshopUI* upgrades = nullptr;
    questUI* quest = nullptr;
};

}  // namespace shoptest
