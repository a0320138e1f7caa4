#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "ui/StandardScreens.h"
#include "ui/UIBase.h"

namespace uitest {

// A screen that writes down the registry's calls, so tests can check their order.
class RecordingScreen : public UIBase {
public:
    std::vector<std::string>* calls = nullptr;
    void BeforeShow() override { Record("BeforeShow"); }
    void AfterShow() override { Record("AfterShow"); }
    void Hide() override { Record("Hide"); }

private:
    void Record(const char* call) {
        if (calls != nullptr) calls->push_back(call);
    }
};

// An engine, a canvas and a silent sound player that remembers the last sound; the registry's history is
// cleared on both sides of each test, since the registry serves the whole process.
struct ScreenFixture : ::testing::Test {
    platform::Engine engine;
    platform::GameObject& canvas = engine.CreateGameObject("Canvas");
    platform::SilentSoundPlayer* sound = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        auto player = std::make_unique<platform::SilentSoundPlayer>();
        sound = player.get();
        platform::SoundPlayer::Install(std::move(player));
        Registry().ClearNavigationHistory();
    }
    void TearDown() override {
        Registry().ClearNavigationHistory();
        platform::SoundPlayer::Install(nullptr);
    }

    static platform::ScreenRegistry& Registry() { return platform::ScreenRegistry::Current(); }

    // A plain screen of category "SceneMain", already through its Init.
    RecordingScreen& AddScreen(const std::string& name, const std::string& category = "SceneMain") {
        platform::GameObject& object = engine.CreateGameObject(name, &canvas.transform());
        auto& element = object.AddComponent<platform::UIElement>();
        element.elementName = name;
        element.elementCategory = category;
        auto& screen = object.AddComponent<RecordingScreen>();
        screen.calls = &calls;
        screen.Init();
        return screen;
    }

    static bool Visible(const UIBase& screen) { return screen._uiElement->isVisible(); }
};

// The fixture with the standard boxes and toasts built and initialised.
struct StandardScreensFixture : ScreenFixture {
    StandardScreens screens;

    void SetUp() override {
        ScreenFixture::SetUp();
        screens = StandardScreens::Create(engine, &canvas.transform());
        for (UIBase* screen : std::vector<UIBase*>{screens.messageBoxOk, screens.messageBoxYesNo, screens.toast,
                                                   screens.itemGetToast, screens.loading}) {
            screen->Init();
        }
    }
};

}  // namespace uitest
