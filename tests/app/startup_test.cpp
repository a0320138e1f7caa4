#include <gtest/gtest.h>

#include "app/SceneLoading.h"
#include "ui/MessageBoxUtility.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ESceneStart.h"
#include "app/GameScenes.h"
#include "app/SceneController.h"
#include "app/SceneStart.h"
#include "economy/GameDocument.h"
#include "platform/services/Application.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/resources/TextResources.h"
#include "platform/services/AccountLocal.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/SaveLoadController.h"
#include "services/LoginManager.h"
#include "support/TempDir.h"
#include "ui/MessageBox_OK.h"
#include "ui/MessageBox_YESNO.h"

namespace {

// A start scene over an empty content folder (every table simply absent) and settings of its own.
struct StartupFixture : ::testing::Test {
    testsupport::TempDir content;
    testsupport::TempDir settingsDir;
    std::filesystem::path previousRoot = platform::TextResources::Root();
    platform::Engine engine;
    int choicesRequested = 0;
    platform::Disposable choiceWatch;

    void SetUp() override {
        platform::TextResources::SetRoot(content.path());
        platform::DataPaths::UseDataDir(settingsDir.path());
        platform::StoredSettings::Open(settingsDir.path());
        Singleton<SaveLoadController>::Instance().Open(settingsDir.path());
        // One start-up per process in the game; each test starts afresh.
        Singleton<GameDocument>::Instance().PrevScene.clear();
        Singleton<GameDocument>::Instance().CurrentScene.clear();
        // Counts how often the player is asked how to sign in. Tests read the counter to tell a
        // silent sign-in from one that needs a choice.
        choiceWatch = Singleton<LoginManager>::Instance().ChoiceRequested().Subscribe([this](auto) { ++choicesRequested; });
        RegisterGameScenes(engine.scenes());
    }
    void TearDown() override {
        platform::DataPaths::UseDefaultFolders();
        platform::TextResources::SetRoot(previousRoot);
        platform::AccountService::Install(nullptr);
    }

    // An account service keeping its profile with these settings; `outcome` decides how sign-ins end.
    void UseAccounts(platform::LocalAccountService::Outcome outcome) {
        // The outcome is set while the fixture still owns the service; Install takes it over in
        // the next step.
        auto accounts = std::make_unique<platform::LocalAccountService>(settingsDir.path());
        accounts->outcome = outcome;
        platform::AccountService::Install(std::move(accounts));
    }

    // Gives null once the start scene has been left. A pointer taken earlier is only good while
    // that scene is loaded.
    SceneStart* Start() { return engine.FindObjectOfType<SceneStart>(); }

    // Loads the start scene and runs a number of fixed steps. At 1/60 s a step the default 30
    // frames are half a second, and the 120 used by some tests are two seconds.
    void Boot(int frames = 30) {
        engine.scenes().LoadScene("SceneStart");
        engine.Run(frames * engine.time().fixedStep);
    }
};

TEST_F(StartupFixture, AStoredGuestSignInGoesThroughTheLoadingSceneToTheMainSceneOnce) {
    platform::StoredSettings::Current().SetInt("login", 3);
    engine.scenes().LoadScene("SceneStart");
    SceneStart* start = Start();
    ASSERT_NE(start, nullptr);
    // Start runs and the stages report: the bundles one after the other, the analytics answer on the main
    // thread; then the sign-in and the switch follow.
    for (int frame = 0; frame < 30 && start->_eCompleted != ToInt(ESceneStart::All); ++frame) engine.Step();
    EXPECT_EQ(start->_eCompleted, ToInt(ESceneStart::All));
    EXPECT_FLOAT_EQ(start->startmainUI->slider.value(), start->startmainUI->slider.maxValue());
    EXPECT_EQ(SceneController::Instatnce()->switchesStarted(), 1) << "the re-entrant repeat is ignored";
    // The start scene is unloaded during this run, so the start pointer must not be used after it.
    engine.Run(1.0);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
    std::vector<std::string> loaded;
    for (const auto& scene : engine.loadedScenes()) loaded.push_back(scene->name());
    // The exact list shows that both the start scene and the loading scene between them are gone,
    // and that only the persistent scene stays beside the main one.
    EXPECT_EQ(loaded, (std::vector<std::string>{"DontDestroyOnLoad", "SceneMain"}));
    EXPECT_NE(engine.Find("ApplicationCore"), nullptr) << "the application core outlives the start scene";
    EXPECT_EQ(Singleton<GameDocument>::Instance().PrevScene, "SceneStart");
    EXPECT_EQ(Singleton<GameDocument>::Instance().CurrentScene, "SceneMain");
}

TEST_F(StartupFixture, WithoutAStoredChoiceTheFlagsStopAtAllowLoginUntilThePlayerChooses) {
    Boot();
    SceneStart* start = Start();
    ASSERT_NE(start, nullptr);
    // All six stages have reported and only the sign-in is missing, so the flags rest here for as
    // long as the player makes no choice.
    EXPECT_EQ(start->_eCompleted, ToInt(ESceneStart::allowlogin));
    EXPECT_EQ(choicesRequested, 1);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneStart");
    auto choice = platform::ScreenRegistry::Current().GetUiElements("login", "SceneStart");
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_TRUE(choice.front()->isVisible()) << "the sign-in choice is on screen";

    bool storedBeforeNotice = false;
    // SkipFirst leaves out the value delivered on subscribing, so the callback runs for the
    // sign-in itself. It reads the settings at that moment, which proves the choice is stored
    // before listeners hear of it.
    auto watch = Singleton<LoginManager>::Instance().IsCompleteLogin.SkipFirst().Subscribe([&](bool) {
        storedBeforeNotice = platform::StoredSettings::Current().GetInt("login") == 3;
    });
    Singleton<LoginManager>::Instance().LocalLogin();
    EXPECT_TRUE(storedBeforeNotice);
    // No frame is stepped in between: the sign-in notice completes the flags within the LocalLogin
    // call.
    EXPECT_EQ(start->_eCompleted, ToInt(ESceneStart::All));
    engine.Run(1.0);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
}

// A stored choice that is no sign-in kind (damaged or hand-edited) is no choice made: the player is asked.
TEST_F(StartupFixture, AStoredChoiceOtherThanGuestOrAccountAsksForTheChoice) {
    for (const int stored : {0, 2, 4, -1, 99}) {
        SCOPED_TRACE(stored);
        choicesRequested = 0;
        Singleton<GameDocument>::Instance().PrevScene.clear();
        Singleton<GameDocument>::Instance().CurrentScene.clear();
        platform::StoredSettings::Current().SetInt("login", stored);
        Boot();
        EXPECT_EQ(choicesRequested, 1);
        EXPECT_EQ(Start()->_eCompleted, ToInt(ESceneStart::allowlogin));
        Singleton<LoginManager>::Instance().LocalLogin();
        EXPECT_EQ(Start()->_eCompleted, ToInt(ESceneStart::All));
        EXPECT_EQ(platform::StoredSettings::Current().GetInt("login"), 3) << "the answer is stored";
        engine.Run(1.0);
        EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
    }
}

TEST_F(StartupFixture, AStoredAccountSignInReachesTheMainScene) {
    platform::StoredSettings::Current().SetInt("login", 1);
    UseAccounts(platform::LocalAccountService::Outcome::Normal);
    Boot(120);
    EXPECT_EQ(choicesRequested, 0);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
}

TEST_F(StartupFixture, AnAccountSignInThatCannotFinishAsksForTheChoiceAgain) {
    platform::StoredSettings::Current().SetInt("login", 1);
    UseAccounts(platform::LocalAccountService::Outcome::Fail);
    Boot();
    // A stored choice does not ask by itself, so the single request must come from the failed
    // sign-in. The flags stay where a first start would leave them, and the player can choose
    // again.
    EXPECT_EQ(choicesRequested, 1);
    EXPECT_EQ(Start()->_eCompleted, ToInt(ESceneStart::allowlogin));
}

TEST_F(StartupFixture, ABrokenTableStopsTheStartUpAtTheTableStageWithItsMessage) {
    // The initcost column holds "abc" where a number belongs. The content folder is otherwise
    // empty, and absent tables are no error, so this row alone stops the table stage.
    content.Write("CSV/zootable.csv", "key,name,initcost,type\n1,horse,abc,Horse\n");
    platform::StoredSettings::Current().SetInt("login", 3);
    Boot(120);
    SceneStart* start = Start();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->tableError().has_value());
    EXPECT_NE(start->tableError()->find("CSV/zootable"), std::string::npos);
    EXPECT_EQ(start->_eCompleted & ToInt(ESceneStart::TableData), 0);
    // Adding the missing table bit gives exactly allowlogin, so the other five stages did report
    // and only this one held the start-up back.
    EXPECT_EQ(start->_eCompleted | ToInt(ESceneStart::TableData), ToInt(ESceneStart::allowlogin));
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneStart");
}

TEST_F(StartupFixture, StoredLanguageCodesChooseTheLanguage) {
    struct Case {
        int stored;
        const char* before;
        const char* after;
    };
    // In the first four cases the language before differs from the expected one, so a call that
    // did nothing would fail. Code 99 is unknown and must leave the current language alone: Korean
    // stays Korean.
    for (const Case& c : {Case{23, "English", "Korean"}, Case{10, "Korean", "English"}, Case{40, "English", "Taiwan"},
                          Case{30, "English", "Russian"}, Case{99, "Korean", "Korean"}}) {
        platform::Localization::SetCurrentLanguage(c.before);
        platform::StoredSettings::Current().SetInt("language", c.stored);
        // The component is only created and no frame is stepped, so the direct call below is what
        // sets the language.
        auto& start = engine.CreateGameObject("probe").AddComponent<SceneStart>();
        bool completed = false;
        start.SelectedLanguage([&] { completed = true; });
        // The completion callback has to run for an unknown code as well, or the language stage
        // would not report and the start-up would hang.
        EXPECT_TRUE(completed);
        EXPECT_EQ(platform::Localization::CurrentLanguage(), c.after) << "stored " << c.stored;
    }
    // The current language is shared by the process, so it is set to a fixed value for the tests
    // that follow.
    platform::Localization::SetCurrentLanguage("English");
}

// Drives the bookkeeping directly: the sign-in starts at whichever of the six stages reports last.
TEST_F(StartupFixture, ReportsInAnyOrderStartTheSignInAtTheSixthAndAdvanceTheBarEachTime) {
    std::vector<ESceneStart> stages{ESceneStart::TableData, ESceneStart::AssetBundle, ESceneStart::UI,
                                    ESceneStart::Ads,       ESceneStart::Language,    ESceneStart::Firebase};
    // next_permutation visits all orders only when it begins with the sorted one.
    std::sort(stages.begin(), stages.end());
    int orders = 0;
    do {
        // Lets through order 1, 98, 195 and so on up to 680, eight in total. In a do-while loop,
        // continue jumps to the condition, so the next permutation is still made for the skipped
        // ones.
        if (++orders % 97 != 1) continue;  // a spread of the 720 orders keeps the run short
        auto& screen = engine.CreateGameObject("screen").AddComponent<SceneStartUI::mainUI>();
        // The bar needs room for all six reports; with a maximum of 10 it can climb from 1 to 6
        // without being cut off.
        screen.slider.SetMaxValue(10.f);
        auto& start = engine.CreateGameObject("start").AddComponent<SceneStart>();
        start.startmainUI = &screen;
        // The counter runs on across the orders, so each one is measured from its own starting
        // value.
        const int before = choicesRequested;
        for (size_t i = 0; i < stages.size(); ++i) {
            start.UpdateCompleted(ToInt(stages[i]));
            // The request must come with the sixth report and no earlier, whichever stage that
            // happens to be.
            EXPECT_EQ(choicesRequested - before, i + 1 == stages.size() ? 1 : 0);
            EXPECT_FLOAT_EQ(screen.slider.value(), static_cast<float>(i + 1));
        }
        EXPECT_EQ(start._eCompleted, ToInt(ESceneStart::allowlogin));
    } while (std::next_permutation(stages.begin(), stages.end()));
}

TEST_F(StartupFixture, ARepeatedSceneLoadRequestStartsOneSwitch) {
    engine.scenes().LoadScene("SceneStart");
    SceneController* controller = SceneController::Instatnce();
    controller->SceneLoad("SceneStart", "SceneMain");
    // No frame passes between the two calls, so the second arrives while the first switch is still
    // under way and must be ignored.
    controller->SceneLoad("SceneStart", "SceneMain");
    EXPECT_EQ(controller->switchesStarted(), 1);
}

// Screens opened with history in the scene being left cannot be closed by the next scene's back key.
TEST_F(StartupFixture, ASceneSwitchClearsTheNavigationHistory) {
    engine.scenes().LoadScene("SceneStart");
    engine.Step();  // the start scene's screens register
    SceneController* controller = SceneController::Instatnce();
    MessageBoxUtility::ShowMessage_OK("a box of the start scene", [] {});
    ASSERT_EQ(platform::ScreenRegistry::Current().navigationHistoryCount(), 1u);
    controller->SceneLoad("SceneStart", "SceneMain");
    EXPECT_EQ(platform::ScreenRegistry::Current().navigationHistoryCount(), 1u)
        << "the box's own answer may still close it through the history";
    // Steps at most ten frames and stops as soon as the loading scene exists. The history is
    // cleared one frame after that, so the check has to wait for one more step.
    engine.Run(10 * engine.time().fixedStep, [this] { return engine.FindObjectOfType<SceneLoading>() != nullptr; });
    ASSERT_NE(engine.FindObjectOfType<SceneLoading>(), nullptr);
    engine.Step();
    EXPECT_EQ(platform::ScreenRegistry::Current().navigationHistoryCount(), 0u);
}

}  // namespace

namespace {

TEST_F(StartupFixture, AServiceInMaintenanceShowsItsBoxAndItsOkQuits) {
    engine.scenes().LoadScene("SceneStart");
    SceneStart* start = Start();
    // The quit request is a process-wide flag, so it is cleared before the test and again at its
    // end, where it would otherwise leak into later tests.
    platform::Application::ResetQuitRequest();
    start->OnVersionChecked(EServerState::CheckServer);
    // The box is looked up under the name SceneMain although the start scene is the active one;
    // that is the name it is registered with.
    auto boxes = platform::ScreenRegistry::Current().GetUiElements("MessageBox_OK", "SceneMain");
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.front()->isVisible());
    // Showing the box must not quit by itself; only the click on OK may.
    EXPECT_FALSE(platform::Application::IsQuitRequested());
    boxes.front()->gameObject().GetComponent<MessageBox_OK>()->_okBtn->Click();
    EXPECT_TRUE(platform::Application::IsQuitRequested());
    EXPECT_EQ(start->_eCompleted, ToInt(ESceneStart::None)) << "no stage starts";
    platform::Application::ResetQuitRequest();
}

TEST_F(StartupFixture, AnOutdatedBuildOffersTheUpdatePageAndQuitsEitherWay) {
    // Both answers quit the game, and they differ only in whether the update page is opened: once
    // for yes, not at all for no.
    struct Case {
        bool yes;
        size_t addressesOpened;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        engine.scenes().LoadScene("SceneStart");
        platform::Application::ResetQuitRequest();
        // The list of opened addresses keeps growing within the process, so the test compares the
        // growth and not the total.
        const size_t openedBefore = platform::Application::OpenedURLs().size();
        Start()->OnVersionChecked(EServerState::ForceUpdate);
        auto boxes = platform::ScreenRegistry::Current().GetUiElements("MessageBox_YESNO", "SceneMain");
        ASSERT_FALSE(boxes.empty());
        auto* box = boxes.front()->gameObject().GetComponent<MessageBox_YESNO>();
        (c.yes ? box->_yesBtn : box->_noBtn)->Click();
        EXPECT_TRUE(platform::Application::IsQuitRequested());
        EXPECT_EQ(platform::Application::OpenedURLs().size() - openedBefore, c.addressesOpened);
    }
    platform::Application::ResetQuitRequest();
}

}  // namespace
