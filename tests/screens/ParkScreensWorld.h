#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/MainController.h"
#include "economy/GameDocument.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/resources/TextResources.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "simulation/ZooPlaneController.h"
#include "support/FreshGame.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"
#include "ui/TutorialScreen.h"
#include "ui/TutorialUI.h"

namespace parktest {

// Writes down every step the screens report while the tutorial runs.
class StepRecorder : public TutorialScreen {
public:
    std::vector<std::string> steps;
    void StartTutorial() override {}
    void Next(const std::string& text) override { steps.push_back(text); }
};

// A new player's start of the game over the shipped content, through the real start-up into the real main
// scene (park, HUD and the park's screens), signed in as a guest, with a stand-in tutorial screen that
// records the reported steps. It starts from a new game (FreshGame) with the player named "Tester", and
// leaves a new game behind.
class ParkScreensWorld {
public:
    ParkScreensWorld() {
        platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
        platform::DataPaths::UseDataDir(data.path());
        platform::StoredSettings::Open(data.path()).SetInt("login", 3);
        Singleton<SaveLoadController>::Instance().Open(data.path());
        platform::Clock::Pin(1797931800000);
        testsupport::FreshGame();
        Player().name.SetValue("Tester");
        RegisterGameScenes(engine.scenes());
    }
    ParkScreensWorld(const ParkScreensWorld&) = delete;
    ParkScreensWorld& operator=(const ParkScreensWorld&) = delete;
    ~ParkScreensWorld() {
        platform::ScreenRegistry::Current().ClearNavigationHistory();
        platform::Clock::Unpin();
        platform::DataPaths::UseDefaultFolders();
        platform::TextResources::SetRoot(previousRoot);
        testsupport::FreshGame();
    }

    static User& Player() { return Singleton<DataManager>::Instance().USER; }
    static GameDocument& Document() { return Singleton<GameDocument>::Instance(); }

    // Runs the start-up until the main scene is on, then lets its set-up run and starts the tutorial record.
    void Start() {
        engine.scenes().LoadScene("SceneStart");
        for (int frame = 0; frame < 600 && engine.scenes().ActiveSceneName() != "SceneMain"; ++frame) engine.Step();
        ASSERT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
        engine.Step();
        auto* main = engine.FindObjectOfType<MainController>();
        ASSERT_NE(main, nullptr);
        ASSERT_FALSE(main->layoutError.has_value()) << *main->layoutError;
        animals = main->animalParent;
        // The recorder takes the real tutorial's place, so the steps come to it.
        if (auto* real = engine.FindObjectOfType<TutorialUI>()) engine.Destroy(real->gameObject());
        platform::GameObject& tutorialObject = engine.CreateGameObject("tutorial");
        auto& element = tutorialObject.AddComponent<platform::UIElement>();
        element.elementName = "tutorial";
        element.elementCategory = "SceneMain";
        tutorial = &tutorialObject.AddComponent<StepRecorder>();
        tutorial->Init();
        Document().IsTutorial = true;
        platform::ScreenRegistry::Current().ClearNavigationHistory();
    }

    template <typename Screen>
    Screen& screen() {
        Screen* found = engine.FindObjectOfType<Screen>();
        if (found == nullptr) throw std::runtime_error("the main scene has no such screen");
        return *found;
    }
    static bool IsShown(const std::string& name) {
        const auto elements = platform::ScreenRegistry::Current().GetUiElements(name, "SceneMain");
        return !elements.empty() && elements.front()->isVisible();
    }
    static void Open(const std::string& name) {
        platform::ScreenRegistry::Current().ShowUiElement(name, "SceneMain", true, true);
    }
    // A press on the button, then a frame, as a player's click is.
    void Press(platform::Button& button) {
        button.Click();
        engine.Step();
    }
    static std::string TextOf(const platform::Button& button) {
        return button.transform().Find("label")->gameObject().GetComponent<platform::Text>()->text;
    }
    // The models of `model` standing under the park's parent of animals.
    int Models(const std::string& model) const {
        int count = 0;
        for (const platform::Transform* child : animals->children())
            if (child->gameObject().name == model + "(Clone)") ++count;
        return count;
    }
    ZooPlaneController& Enclosure(int key) { return **Document().zooList.find(key); }
    // The player's animal of item `key`, if owned.
    static std::shared_ptr<ItemTable::Data> Owned(int key) {
        for (const auto& [id, item] : Player().useritems)
            if (item->key == key) return item;
        return nullptr;
    }
    // Gives the player animal `key` at `level` before the game starts.
    static void Own(int key, int32_t level) {
        auto owned = std::make_shared<ItemTable::Data>(**Singleton<TableManager>::Instance().ItemTable->find(key));
        owned->level = level;
        Player().useritems.insert(owned->instanceid, owned);
    }
    static int32_t QuestCount(int key) { return (*Singleton<TableManager>::Instance().QuestTable->find(key))->count; }

    testsupport::TempDir data;
    std::filesystem::path previousRoot = platform::TextResources::Root();
    platform::Engine engine;
    platform::Transform* animals = nullptr;
    StepRecorder* tutorial = nullptr;
};

}  // namespace parktest
