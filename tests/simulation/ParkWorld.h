#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "economy/GameDocument.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/resources/TextResources.h"
#include "platform/widgets/Picture.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "simulation/BillingPointController.h"
#include "simulation/HumanController.h"
#include "simulation/ObjectPoolManager.h"
#include "simulation/RespawnController.h"
#include "support/FreshGame.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"

namespace testsupport {

// A flat park for the simulation: four lanes side by side (open as the player's lanes say), the bus stop
// behind their queues, a sightseeing point and the exit in front, a visitor pool, and a new game (FreshGame),
// which it leaves behind too.
class ParkWorld {
public:
    static constexpr float kLaneSpacing = 30.f;
    static inline const platform::Vector3 kBusStop{30.f, 0.f, 80.f};
    static inline const platform::Vector3 kZooPoint{0.f, 0.f, -60.f};
    static inline const platform::Vector3 kExit{100.f, 0.f, -60.f};

    ParkWorld() {
        WriteTables();
        platform::TextResources::SetRoot(content.path());
        Singleton<SaveLoadController>::Instance().Open(saves.path());
        platform::Random::Seed(7);
        ResetPark();
        surface.MakeCurrent();
        BuildPoints();
        BuildLanes();
        BuildPool();
    }
    ParkWorld(const ParkWorld&) = delete;
    ParkWorld& operator=(const ParkWorld&) = delete;
    ~ParkWorld() {
        platform::TextResources::SetRoot(previousRoot);
        ResetPark();
    }

    User& user() { return Singleton<DataManager>::Instance().USER; }
    GameDocument& document() { return Singleton<GameDocument>::Instance(); }
    HumanObjectPool& pool() { return Singleton<ObjectPoolManager>::Instance().Pool(); }
    // Lanes count from 1, so lane 1 is index 0. A number outside 1 to 4 throws from at().
    BillingPointController& lane(int number) { return *lanes.at(static_cast<size_t>(number - 1)); }
    double now() { return engine.time().time; }
    // The same place on the ground; walkers stand on the surface, a little above the ground plane.
    static bool SameSpot(platform::Vector3 a, platform::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
    }

    // Opens lanes by their levels (0 = closed) and starts them, as the main scene does.
    void OpenLanes(std::array<int32_t, 4> levels) {
        // All four levels are stored before the first lane starts, so no Init runs against a
        // half-written set.
        for (int32_t number = 1; number <= 4; ++number)
            user().billingkeypairs.Set(number, levels.at(static_cast<size_t>(number - 1)));
        for (int32_t number = 1; number <= 4; ++number)
            lane(number).Init(number, levels.at(static_cast<size_t>(number - 1)) != 0);
    }

    // A visitor stepping out at the bus stop, on its way to a lane.
    HumanController& Arrive(int32_t patience = 1000) {
        HumanController& human = pool().Rent();
        // Written after Rent, so it replaces whatever patience the visitor came with.
        human.waitSec = patience;
        return human;
    }

    // Steps frames until `done` holds; false when `seconds` of game time pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds = 300.0) {
        // The condition is tested before the clock: one that already holds returns true without a
        // step, and one that comes true in the last frame still counts.
        const double end = now() + seconds;
        while (!done()) {
            if (now() >= end) return false;
            engine.Step();
        }
        return true;
    }
    void RunFor(double seconds) { engine.Run(seconds); }

    // The key has to be one of the rows 1 to 5 written in WriteTables, because the result of find
    // is used directly. The level goes into the shared table's row.
    void SetUpgradeLevel(int32_t key, int32_t level) {
        (*Singleton<TableManager>::Instance().DiamondShopTable->find(key))->level = level;
    }
    // The pass is kept as its end time in milliseconds, here one hour ahead. EndBillingPass stores
    // 0, a time long past.
    void StartBillingPass() { user().adbillingtime.SetValue(platform::Clock::NowMilliseconds() + 3'600'000); }
    void EndBillingPass() { user().adbillingtime.SetValue(0); }

    TempDir content;
    TempDir saves;
    // Read while the members are initialised, before the constructor's body sets the new root, so
    // the destructor knows what to go back to.
    std::filesystem::path previousRoot = platform::TextResources::Root();
    platform::Engine engine;
    platform::NavigationSurface surface{platform::NavBox{{0.f, 0.f, 0.f}, {400.f, 1.f, 400.f}}, {}};
    // In lane order and not owned here: the components belong to their game objects in the engine.
    std::vector<BillingPointController*> lanes;
    platform::GameObject* humanTemplate = nullptr;

private:
    void BuildPoints() {
        engine.CreateGameObject("ZooPoint").tag = "ZooPoint";
        engine.FindWithTag("ZooPoint")->transform().SetPosition(kZooPoint);
        engine.CreateGameObject("ReturnPoint").transform().SetPosition(kExit);
        engine.CreateGameObject("RespawnController")
            .AddComponent<RespawnController>()
            .transform()
            .SetPosition(kBusStop);
    }

    void BuildLanes() {
        for (int number = 1; number <= 4; ++number) {
            platform::GameObject& object = engine.CreateGameObject("billingpoint" + std::to_string(number));
            // Lanes lie 30 apart along x, from 0 for lane 1 to 90 for lane 4.
            object.transform().SetPosition({kLaneSpacing * static_cast<float>(number - 1), 0.f, 0.f});
            auto& lane = object.AddComponent<BillingPointController>();
            platform::GameObject& ring = engine.CreateGameObject("progress", &object.transform());
            // The ring and the barrier are wired by hand here, before a test can call Init on the
            // lane.
            lane.progressImg = &ring.AddComponent<platform::Picture>();
            lane.progressImg->SetFillAmount(0.f);
            lane.barrigateTr = &engine.CreateGameObject("barrier", &object.transform());
            lanes.push_back(&lane);
            document().billingPointList.Add(&lane);
        }
    }

    void BuildPool() {
        platform::GameObject& parent = engine.CreateGameObject("Humans");
        humanTemplate = &engine.CreateGameObject("Human");
        humanTemplate->AddComponent<platform::NavMeshAgent>();
        humanTemplate->AddComponent<HumanController>();
        // The template is only the pattern handed to the pool, so it is switched off and takes no
        // part in the park as a visitor.
        humanTemplate->SetActive(false);
        // The pool is given a parent and a template that live in this engine, which is why
        // ResetPark has to drop it before the engine goes.
        Singleton<ObjectPoolManager>::Instance().humanObjectPool =
            std::make_unique<HumanObjectPool>(&parent.transform(), humanTemplate);
    }

    void ResetPark() {
        testsupport::FreshGame();
        Singleton<ObjectPoolManager>::Instance().humanObjectPool.reset();
    }

    void WriteTables() {
        content.Write("CSV/zootable.csv", "key,name,initcost,type\n1,horse,300,Horse\n2,deer,700,Deer\n");
        content.Write("CSV/attendtable.csv", "key,itemkey,count\n");
        content.Write("CSV/shoptable.csv",
                      "key,paytype,tabtype,isshop,name,desc,image,reward,limitkey,issale\n");
        content.Write(
            "CSV/diamondshoptable.csv",
            "key,name,initcost\n1,speed,10\n2,constant,10\n3,discount,10\n4,ticket,10\n5,patience,10\n");
        // The tablekey of the two Zoo items names their row in zootable: item 1 is the horse of
        // row 1, item 2 the deer of row 2.
        content.Write("CSV/itemtable.csv",
                      "key,type,name,desc,sprite,tablekey,stack\n"
                      "1,Zoo,horse,d,horse_icon,1,True\n"
                      "2,Zoo,deer,d,deer_icon,2,False\n"
                      "9,Goods,gold,d,gold_icon,0,True\n"
                      "10,Goods,diamond,d,diamond_icon,0,True\n");
        content.Write("CSV/questtable.csv", "key,name,type,dailytype,daily,needcount,reward,itemkey\n");
        content.Write("CSV/sequencetable.csv", "key,name,type,needcount,rewardcount,itemkey\n");
    }
};

}  // namespace testsupport
