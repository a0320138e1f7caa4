#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/EconomyWorld.h"
#include "economy/GameWorld.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/Clock.h"
#include "platform/engine/MainThread.h"
#include "platform/services/RewardedAdLocal.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "rewards/RewardScreens.h"
#include "screens/MainHudLayout.h"
#include "screens/shopdetailUI.h"
#include "services/AdsController.h"

namespace rewardtest {

using Ending = platform::LocalAdOptions::Ending;

// A sound player that keeps every call, so a test can tell which buses were stopped.
class RecordingSoundPlayer : public platform::SoundPlayer {
public:
    void Play(const std::string& name) override { played.push_back(name); }
    void StopBus(const std::string& bus) override { stopped.push_back(bus); }
    void SetCrowd(std::int64_t) override {}
    std::vector<std::string> played;
    std::vector<std::string> stopped;
};

// The main scene's reward screens over a small park: the HUD, the five reward screens and a stand-in shop
// detail dialog, through their Init; local ads that end as the test asks; a save file of its own; and a
// clock that moves with game time plus any `jump` a test makes. Restart() is the next start of the game.
class RewardWorld {
public:
    explicit RewardWorld(Ending ending = Ending::AtOnce, double adSeconds = 2.0) {
        platform::MainThread::Drain();
        auto service = std::make_unique<platform::LocalRewardedAdService>();
        service->options.ending = ending;
        service->options.seconds = adSeconds;
        service->options.refillSeconds = 0.0;  // each test watches its ads back to back
        platform::RewardedAdService::Install(std::move(service));
        Ads().Init([] {});
        auto player = std::make_unique<RecordingSoundPlayer>();
        sound = player.get();
        platform::SoundPlayer::Install(std::move(player));
        platform::ScreenRegistry::Current().ClearNavigationHistory();
        engine().SetInputHook([this] {
            platform::Clock::Pin(EconomyWorld::kNow + jump + std::llround(engine().time().time * 1000.0));
        });
        Build();
        Frames(2);  // the first ad loads
    }
    RewardWorld(const RewardWorld&) = delete;
    RewardWorld& operator=(const RewardWorld&) = delete;
    ~RewardWorld() {
        Frames(3);
        if (Ads().rewardedAd) Ads().rewardedAd->Unsubscribe();
        Ads().Complete = nullptr;
        platform::RewardedAdService::Install(nullptr);
        platform::ScreenRegistry::Current().ClearNavigationHistory();
    }

    static AdsController& Ads() { return Singleton<AdsController>::Instance(); }
    static User& Player() { return EconomyWorld::Player(); }
    platform::Engine& engine() { return game.engine; }
    int64_t Now() { return EconomyWorld::kNow + jump + std::llround(game.engine.time().time * 1000.0); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine().Step();
    }
    void Seconds(double seconds) { engine().Run(seconds); }

    void Open(const std::string& name) {
        platform::ScreenRegistry::Current().ShowUiElement(name, "SceneMain", true, false);
        Seconds(0.5);  // past the show animation
    }
    void Back() {
        platform::ScreenRegistry::Current().BackButtonEvent();
        Seconds(0.5);
    }
    bool IsShown(const std::string& name) { return game.IsShown(name); }

    // The game ends with its record written to storage, and starts again from what storage holds.
    void Restart() {
        game.file().Sync();
        engine().Destroy(*canvas);
        Frames(1);
        ResetRewards();
        Player().diamond.SetValue(0);
        Player().gold.SetValue(500.0);
        Singleton<SaveLoadController>::Instance().Open(game.saves.path());
        Player().LoadData({});
        Build();
        Frames(1);
    }

    testsupport::GameWorld game;
    EconomyWorld economy;
    RecordingSoundPlayer* sound = nullptr;
    int64_t jump = 0;  // milliseconds the wall clock is ahead of game time
    platform::GameObject* canvas = nullptr;
    mainUI* hud = nullptr;
    RewardScreens screens;
    shopdetailUI* detail = nullptr;

private:
    void Build() {
        canvas = &engine().CreateGameObject("Canvas");
        hud = &MainHudLayout::Create(engine(), &canvas->transform());
        screens = RewardScreens::Create(engine(), &canvas->transform(), hud);
        platform::GameObject& dialog = engine().CreateGameObject(shopdetailUI::kName, &canvas->transform());
        auto& element = dialog.AddComponent<platform::UIElement>();
        element.elementName = shopdetailUI::kName;
        element.elementCategory = "SceneMain";
        detail = &dialog.AddComponent<shopdetailUI>();
        for (UIBase* screen : std::vector<UIBase*>{hud, screens.doublereward, screens.roulette, screens.adarrived,
                                                   screens.adbilling, screens.fieldshop, detail}) {
            screen->Init();
        }
    }

    // The record stays in memory over a restart, apart from what the file must bring back: the tests' own
    // items are made by hand, and the tables could not rebuild them from a save.
    static void ResetRewards() {
        User& user = Player();
        user.roulettecount.SetValue(5);
        user.roulettespin.SetValue(0);
        user.doublegoldcount.SetValue(0);
        user.doublegoldgetreward.SetValue(false);
        user.doublegoldtime.SetValue(0);
        user.adbillingtime.SetValue(0);
    }
};

}  // namespace rewardtest
