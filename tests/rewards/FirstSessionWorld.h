#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/GameWorld.h"
#include "localization/LocalizationScope.h"
#include "platform/engine/Clock.h"
#include "platform/engine/MainThread.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedAdLocal.h"
#include "platform/ui/UIElement.h"
#include "rewards/AttendLayout.h"
#include "rewards/OfflineLayout.h"
#include "screens/shopdetailUI.h"
#include "services/AdsController.h"
#include "settings/InputNameLayout.h"
#include "ui/TutorialLayout.h"

namespace firstsession {

using Ending = platform::LocalAdOptions::Ending;

constexpr int64_t kSecond = 1'000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// 2026-12-22 09:30 UTC.
constexpr int64_t kNow = 1'797'931'800'000;

// Remembers the analytics events, so a test can see the tutorial's steps go by.
class EventRecorder : public platform::Analytics {
public:
    explicit EventRecorder(std::vector<std::string>& events) : _events(events) {}
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override { answer({}); }
    void LogEvent(const std::string& name) override { _events.push_back(name); }

private:
    std::vector<std::string>& _events;
};

inline platform::LocalAdOptions AdOptions(Ending ending, double seconds = 2.0) {
    platform::LocalAdOptions options;
    options.ending = ending;
    options.seconds = seconds;
    return options;
}

// The first screens of a session over a small park: the name input, the attendance, the offline takings
// and the tutorial with its panel, built as the main scene builds them, plus a shop entry for the offline
// package and a stand-in shop detail dialog. A new player's record, a pinned clock, English texts, the
// local ad service with a chosen ending and the analytics events recorded. Everything goes back afterwards.
class FirstSessionWorld {
public:
    explicit FirstSessionWorld(platform::LocalAdOptions ads = AdOptions(Ending::AtOnce))
        : texts(English()) {
        platform::Clock::Pin(kNow);
        WriteTables();
        platform::Analytics::Install(std::make_unique<EventRecorder>(events));
        auto service = std::make_unique<platform::LocalRewardedAdService>();
        service->options = ads;
        platform::RewardedAdService::Install(std::move(service));
        Singleton<AdsController>::Instance().Init([] {});
        auto& canvas = world.engine.CreateGameObject("Canvas").transform();
        inputname = &InputNameLayout::Create(world.engine, &canvas);
        attend = &AttendLayout::Create(world.engine, &canvas);
        offline = &OfflineLayout::Create(world.engine, &canvas);
        const TutorialLayout layout = TutorialLayout::Create(world.engine, &canvas);
        tutorial = layout.tutorial;
        message = layout.message;
        AddShopDetail(canvas);
    }
    ~FirstSessionWorld() {
        Frames(3);
        auto& ads = Singleton<AdsController>::Instance();
        if (ads.rewardedAd) ads.rewardedAd->Unsubscribe();
        ads.Complete = nullptr;
        platform::RewardedAdService::Install(nullptr);
        platform::Analytics::Install(nullptr);
        Document().IsTutorial = false;
        platform::ScreenRegistry::Current().ClearNavigationHistory();
        platform::Clock::Unpin();
    }
    FirstSessionWorld(const FirstSessionWorld&) = delete;
    FirstSessionWorld& operator=(const FirstSessionWorld&) = delete;

    // Runs every screen's Init, as the main scene's controller does once the scene is built; the ad loads.
    void Start() {
        for (UIBase* screen : world.engine.FindObjectsOfType<UIBase>()) screen->Init();
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.engine.Step();
    }
    void Seconds(double seconds) { world.engine.Run(seconds); }

    static User& Player() { return Singleton<DataManager>::Instance().USER; }
    static GameDocument& Document() { return Singleton<GameDocument>::Instance(); }
    bool IsShown(const std::string& name) { return world.IsShown(name); }
    static void Show(const std::string& name) {
        platform::ScreenRegistry::Current().ShowUiElement(name, "SceneMain", false, true);
    }
    std::string Toast() { return world.screens.toast->text != nullptr ? world.screens.toast->text->text : ""; }
    bool Owns(int key) {
        for (const auto& [id, item] : Player().useritems)
            if (item->key == key) return true;
        return false;
    }

    static platform::Localization::Terms English() {
        return {{"English",
                 {{"attend_msg", "Day {0} check-in complete!"},
                  {"attend_day", "Day {0}"},
                  {"offline_msg", "You were away for {1}. Your park earned {0} gold!"},
                  {"offline_clock_msg", "Your clock reads earlier than the time you left."},
                  {"offline_cap", "Counted for up to {0} hours away."},
                  {"offline_ad", "Get x2"},
                  {"offline_diamond", "{0} diamonds: get x3"},
                  {"inputname_invalid_msg", "That name could not be read."},
                  {"tutorial_skip_msg", "Skip the rest of the tutorial?"},
                  {"step00", "Welcome!"},
                  {"step01", "Tap the enclosure."}}}};
    }

    LocalizationScope texts;
    testsupport::GameWorld world;
    std::vector<std::string> events;
    inputnameUI* inputname = nullptr;
    attendUI* attend = nullptr;
    offlineUI* offline = nullptr;
    TutorialUI* tutorial = nullptr;
    tutorialmsgUI* message = nullptr;
    shopdetailUI* detail = nullptr;

private:
    // Days 1 to 7 worth 5, 10, 15, 20, 25, 30 and 100 diamonds; the three field shops; the offline package;
    // five tutorial steps: words, a park object "Pen", a button of "zooinfo", the second lane row's button,
    // and words again.
    void WriteTables() {
        world.content.Write("CSV/attendtable.csv",
                            "key,itemkey,count\n1,10,5\n2,10,10\n3,10,15\n4,10,20\n5,10,25\n6,10,30\n7,10,100\n");
        world.content.Write("CSV/itemtable.csv",
                            "key,type,name,desc,sprite,tablekey,stack\n"
                            "1,Zoo,horse,d,horse_icon,1,True\n"
                            "9,Goods,gold,d,gold_icon,0,True\n"
                            "10,Goods,diamond,d,diamond_icon,0,True\n"
                            "11,FieldShop,cafe,d,cafe_icon,0,True\n"
                            "12,FieldShop,souvenir,d,souvenir_icon,0,True\n"
                            "13,FieldShop,food,d,food_icon,0,True\n");
        world.content.Write("CSV/shoptable.csv",
                            "key,paytype,tabtype,isshop,name,desc,image,reward,limitkey,issale\n"
                            "1,Cash,Package,True,offline_package,d,offline_package,0,5,False\n");
        Singleton<TableManager>::Instance().Init([] {});
        world.content.Write("tutorial/steps.csv",
                            "name,screen,object,world,message\n"
                            "step00,,,,step00\n"
                            "step01,,,Pen,step01\n"
                            "step02,zooinfo,makeBtn,,\n"
                            "step03,lanes,upgradeBtn#1,,\n"
                            "step12,,,,step12\n");
    }

    void AddShopDetail(platform::Transform& canvas) {
        auto& object = world.engine.CreateGameObject(shopdetailUI::kName, &canvas);
        auto& element = object.AddComponent<platform::UIElement>();
        element.elementName = shopdetailUI::kName;
        element.elementCategory = "SceneMain";
        detail = &object.AddComponent<shopdetailUI>();
    }
};

}  // namespace firstsession
