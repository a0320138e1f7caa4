#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/ApplicationCore.h"
#include "economy/GameDocument.h"
#include "localization/LocalizationScope.h"
#include "net/LocalHttpServer.h"
#include "platform/services/Application.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "services/LocalNotification.h"
#include "services/LocalNotificationScope.h"
#include "support/TempDir.h"
#include "ui/ScreenFixture.h"

namespace {

using namespace std::chrono_literals;
using apptest::LocalNotificationScope;
using apptest::TimeZoneScope;
using nettest::CannedAnswer;
using nettest::LocalHttpServer;

// In milliseconds, the unit of the clock, the fire times and the repeat interval.
constexpr int64_t kHour = 3'600'000;
// Midnight before kNoonUtc, so adding n hours gives n o'clock UTC in the cases below.
constexpr int64_t kDayStartUtc = LocalNotificationScope::kNoonUtc - 12 * kHour;  // 2026-07-01 00:00:00 UTC

User& Player() { return Singleton<DataManager>::Instance().USER; }

// Points the version check at an endpoint (or at none) for one test.
class VersionEndpointScope {
public:
    // The last argument makes setenv replace a value that is already there. The scope has to be
    // alive when the check starts.
    explicit VersionEndpointScope(const std::string& endpoint) {
        ::setenv(ApplicationCore::kVersionEndpointVariable, endpoint.c_str(), 1);
    }
    // A copy's destructor would unset the variable while the first scope still needs it.
    VersionEndpointScope(const VersionEndpointScope&) = delete;
    VersionEndpointScope& operator=(const VersionEndpointScope&) = delete;
    ~VersionEndpointScope() { ::unsetenv(ApplicationCore::kVersionEndpointVariable); }
};

// The application core over the standard boxes, with texts, a data folder, a save folder and a player of the
// test's own; the scene it believes it is in is set per test.
struct ApplicationCoreTest : uitest::StandardScreensFixture {
    LocalNotificationScope notifications;
    LocalizationScope texts{{{"English",
                              {{"Exit_Msg", "Leave the park?"},
                               {"noti_offline_msg", "Your park has been earning"},
                               {"noti_repeat_msg", "The animals miss you"}}}}};
    testsupport::TempDir saves;
    // These initialisers run when the fixture is constructed, before SetUp, so they hold the
    // values from before the test changes them.
    std::string previousScene = Singleton<GameDocument>::Instance().CurrentScene;
    // Moved out, not copied: SetUp gives the player a fresh dictionary and TearDown moves this one
    // back.
    platform::ReactiveDictionary<EPaymentType, bool> previousPackages = std::move(Player().paymentstate);
    int64_t previousOfflineTime = Player().offlinetime.Value();
    // The component belongs to its game object, so the pointer must not be used once a test has
    // destroyed that object.
    ApplicationCore* core = nullptr;

    void SetUp() override {
        StandardScreensFixture::SetUp();
        Player().paymentstate = {};
        Player().offlinetime.SetValue(0);
        // The folder has to be open before a test leaves the main scene, since leaving writes the
        // save there.
        Singleton<SaveLoadController>::Instance().Open(saves.path());
        core = &engine.CreateGameObject("ApplicationCore").AddComponent<ApplicationCore>();
    }
    // The quit request is application-wide: without the reset, the Yes of one test would still be
    // seen by the next.
    void TearDown() override {
        Singleton<GameDocument>::Instance().CurrentScene = previousScene;
        Player().paymentstate = std::move(previousPackages);
        Player().offlinetime.SetValue(previousOfflineTime);
        platform::Application::ResetQuitRequest();
        StandardScreensFixture::TearDown();
    }

    static void EnterScene(const char* scene) { Singleton<GameDocument>::Instance().CurrentScene = scene; }
    void Quit() { static_cast<platform::Behaviour&>(*core).OnApplicationQuit(); }

    // Steps frames until the check answers; the frame cap only keeps a broken check from hanging the run.
    std::vector<EServerState> RunVersionCheck() {
        // Every answer is collected, not just the last, so comparing with a vector of one element
        // also fails on a repeated answer.
        std::vector<EServerState> answers;
        core->PlayStoreVersionCheck([&answers](EServerState state) { answers.push_back(state); });
        for (int frame = 0; frame < 10'000 && answers.empty(); ++frame) {
            engine.Step();
            // The HTTP exchange takes real time. 10,000 frames of at least 1 ms each allow it ten
            // seconds or more.
            std::this_thread::sleep_for(1ms);
        }
        for (int frame = 0; frame < 5; ++frame) engine.Step();  // room for a second, wrong answer
        return answers;
    }
};

TEST_F(ApplicationCoreTest, NightRunsFromTenInTheEveningToEightInTheMorningLocalTime) {
    struct Case {
        const char* zone;
        int64_t utc;
        bool night;
    };
    // Both ends of the night are tried one minute before and on the hour: 07:59 is still night and
    // 08:00 is not, 21:59 is not yet night and 22:00 is.
    const int64_t minute = kHour / 60;
    for (const Case& c : {Case{"UTC0", kDayStartUtc + 7 * kHour + 59 * minute, true},
                          Case{"UTC0", kDayStartUtc + 8 * kHour, false},
                          Case{"UTC0", kDayStartUtc + 21 * kHour + 59 * minute, false},
                          Case{"UTC0", kDayStartUtc + 22 * kHour, true},
                          Case{"XST-9", kDayStartUtc + 13 * kHour, true},    // 22:00 nine hours east
                          Case{"XST-9", kDayStartUtc + 23 * kHour, false}}) {  // 08:00 the next day there
        // Set before the conversion, which uses the local zone. POSIX zone strings count
        // westwards, so XST-9 is nine hours ahead of UTC.
        TimeZoneScope zone(c.zone);
        const auto time = platform::LocalDateTime::FromUtc(c.utc);
        EXPECT_EQ(ApplicationCore::IsNight(time), c.night) << c.zone << " " << time.ToString();
    }
}

TEST_F(ApplicationCoreTest, RemindersMoveOutOfTheNightAndTheComeBackOneRepeatsEveryThirtyHours) {
    // Both hour counts run from the moment of leaving and check the UTC fire time; the local
    // strings check the same instant on the player's clock.
    struct Case {
        const char* zone;
        int64_t leftAtUtc;
        bool ownsOffline;
        int offlineHours;
        const char* offlineLocal;
        int comeBackHours;
        const char* comeBackLocal;
    };
    // The rows fit a delay of 10 hours for the offline reminder, 2 with the offline package, and 5
    // for the come-back one, plus 12 when that would land in the night. Leaving at 21:00 without
    // the package gives 07:00, still night, so it moves to 19:00, 22 hours after leaving; the
    // come-back reminder goes from 02:00 to 14:00, 17 hours after.
    for (const Case& c : {
             Case{"UTC0", kDayStartUtc + 21 * kHour, false, 22, "2026-07-02 19:00:00", 17, "2026-07-02 14:00:00"},
             Case{"UTC0", kDayStartUtc + 12 * kHour, true, 2, "2026-07-01 14:00:00", 5, "2026-07-01 17:00:00"},
             Case{"UTC0", kDayStartUtc + 9 * kHour, false, 10, "2026-07-01 19:00:00", 5, "2026-07-01 14:00:00"},
             Case{"UTC0", kDayStartUtc + 20 * kHour, true, 14, "2026-07-02 10:00:00", 17, "2026-07-02 13:00:00"},
             // 21:00 nine hours east is midday in UTC: the night is judged on the player's own clock.
             Case{"XST-9", kDayStartUtc + 12 * kHour, false, 22, "2026-07-02 19:00:00", 17, "2026-07-02 14:00:00"},
         }) {
        SCOPED_TRACE(std::string(c.zone) + " leaving at " + std::to_string(c.leftAtUtc));
        TimeZoneScope zone(c.zone);
        platform::Clock::Pin(c.leftAtUtc);
        // Emptied for each case, or a package added by an earlier row would shorten the delay of a
        // later one.
        Player().paymentstate = {};
        if (c.ownsOffline) Player().paymentstate.Add(EPaymentType::offline, true);
        core->OnApplicationFocus(true);  // a clean schedule for each case
        core->SetNotification();

        const auto pending = LocalNotificationScope::Pending();
        // An ASSERT, because the lines below index both entries. The offline reminder is expected
        // first even where it fires later, as in the first row with 22 hours against 17.
        ASSERT_EQ(pending.size(), 2u);
        EXPECT_EQ(pending[0].at("title"), "Tuskara");
        EXPECT_EQ(pending[0].at("text"), "Your park has been earning");
        EXPECT_EQ(pending[0].at("fireTimeUtc"), c.leftAtUtc + c.offlineHours * kHour);
        EXPECT_EQ(pending[0].at("fireTimeLocal"), c.offlineLocal);
        EXPECT_EQ(pending[0].at("repeatMilliseconds"), 0);
        EXPECT_EQ(pending[1].at("title"), "Tuskara");
        EXPECT_EQ(pending[1].at("text"), "The animals miss you");
        EXPECT_EQ(pending[1].at("fireTimeUtc"), c.leftAtUtc + c.comeBackHours * kHour);
        EXPECT_EQ(pending[1].at("fireTimeLocal"), c.comeBackLocal);
        EXPECT_EQ(pending[1].at("repeatMilliseconds"), 30 * kHour);
        for (const auto& entry : pending) EXPECT_EQ(entry.at("channel"), "normal");
    }
}

TEST_F(ApplicationCoreTest, LeavingSchedulesTheRemindersAndSavesOnlyInTheMainScene) {
    struct Case {
        const char* scene;
        bool quit;  // else the focus is lost
        size_t reminders;
        bool saved;
    };
    // Losing the focus schedules both reminders in either scene, while quitting does so only in
    // SceneMain. The save and the offline time depend on the scene alone.
    for (const Case& c : {Case{"SceneStart", false, 2, false}, Case{"SceneStart", true, 0, false},
                          Case{"SceneMain", false, 2, true}, Case{"SceneMain", true, 2, true}}) {
        SCOPED_TRACE(std::string(c.scene) + (c.quit ? " quit" : " focus lost"));
        // A fresh folder for each case, so a save file written by an earlier one cannot be found
        // here.
        testsupport::TempDir caseSaves;
        Singleton<SaveLoadController>::Instance().Open(caseSaves.path());
        Player().offlinetime.SetValue(0);
        // Gaining the focus empties the schedule, so the count below belongs to this case alone.
        core->OnApplicationFocus(true);
        EnterScene(c.scene);

        if (c.quit) {
            Quit();
        } else {
            core->OnApplicationFocus(false);
        }
        EXPECT_EQ(LocalNotificationScope::Pending().size(), c.reminders);
        EXPECT_EQ(std::filesystem::exists(caseSaves.path() / std::string(SaveLoadController::kFileName)), c.saved);
        // Leaving stamps the time only together with a save; the 0 set above shows that it was not
        // touched.
        EXPECT_EQ(Player().offlinetime.Value(), c.saved ? LocalNotificationScope::kNoonUtc : 0);
    }
}

TEST_F(ApplicationCoreTest, ComingBackCancelsEveryReminderAndLeavesTheChannel) {
    LocalNotification::Init();
    EnterScene("SceneMain");
    core->OnApplicationFocus(false);
    Quit();
    // Two reminders from the focus loss and two from the quit: the second call adds to the first
    // and does not replace it.
    ASSERT_EQ(LocalNotificationScope::Pending().size(), 4u) << "a quit after a focus loss schedules again";
    core->OnApplicationFocus(true);
    EXPECT_TRUE(LocalNotificationScope::Pending().empty());
    EXPECT_EQ(LocalNotificationScope::Schedule().at("channels").size(), 1u);
}

TEST_F(ApplicationCoreTest, TheBackKeyWithNothingOpenAsksToLeaveAndOnlyYesQuits) {
    auto& shop = AddScreen("shop");
    Registry().ShowUiElement("shop", "SceneMain", true, true);
    Registry().BackButtonEvent();
    EXPECT_FALSE(Visible(shop));
    EXPECT_FALSE(Visible(*screens.messageBoxYesNo)) << "an open screen is closed first";

    // No has to come first: a quit request stays set until TearDown resets it, so after a Yes the
    // check for No would fail.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Registry().BackButtonEvent();
        ASSERT_TRUE(Visible(*screens.messageBoxYesNo));
        EXPECT_EQ(screens.messageBoxYesNo->_mainText->text, "Leave the park?");
        (yes ? screens.messageBoxYesNo->_yesBtn : screens.messageBoxYesNo->_noBtn)->Click();
        EXPECT_FALSE(Visible(*screens.messageBoxYesNo));
        EXPECT_EQ(platform::Application::IsQuitRequested(), yes);
    }
}

TEST_F(ApplicationCoreTest, AGoneCoreNoLongerAnswersTheBackKey) {
    engine.Destroy(core->gameObject());
    // One frame passes so that the destruction is complete before the key arrives.
    engine.Step();
    Registry().BackButtonEvent();
    EXPECT_FALSE(Visible(*screens.messageBoxYesNo));
}

TEST_F(ApplicationCoreTest, TheVersionFileDecidesWhetherThisBuildMayRunAndTroubleMeansItMay) {
    struct Case {
        const char* name;
        CannedAnswer answer;
        EServerState expected;
    };
    const Case cases[] = {
        {"the current version", {200, "0.1"}, EServerState::Current},
        {"a trailing line break", {200, "0.1\n"}, EServerState::Current},
        {"blanks around", {200, " \t0.1 \r\n"}, EServerState::Current},
        {"maintenance with a line break", {200, "-1\n"}, EServerState::CheckServer},
        {"the same version with a place more", {200, "0.1.0"}, EServerState::Current},
        {"the same version with leading zeros", {200, "00.01"}, EServerState::Current},
        {"another version", {200, "0.2"}, EServerState::ForceUpdate},
        {"a later patch", {200, "0.1.1\n"}, EServerState::ForceUpdate},
        {"a version with many places", {200, "1.0.0.12"}, EServerState::ForceUpdate},
        // Anything but a version text tells nothing about this build: like a server out of reach.
        {"blanks only", {200, " \n"}, EServerState::Current},
        {"a blank inside", {200, "0. 1"}, EServerState::Current},
        {"a captive portal's page", {200, "<!DOCTYPE html><html><body>Sign in to the hotel Wi-Fi</body></html>"},
         EServerState::Current},
        {"random bytes", {200, std::string("\x8f\x00\xfe\x12 0.2", 7)}, EServerState::Current},
        {"a doubled dot", {200, "0..2"}, EServerState::Current},
        {"a trailing dot", {200, "0.2."}, EServerState::Current},
        {"a sign", {200, "+0.2"}, EServerState::Current},
        {"maintenance inside text", {200, "-1 back soon"}, EServerState::Current},
        {"maintenance", {200, "-1"}, EServerState::CheckServer},
        {"an error status", {500, "-1"}, EServerState::Current},
        {"a huge body", {200, std::string(100 * 1024, '9')}, EServerState::Current},
        {"an answer after the timeout", {200, "-1", 10s}, EServerState::Current},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server(c.answer);
        VersionEndpointScope endpoint(server.Address());
        EXPECT_EQ(RunVersionCheck(), std::vector<EServerState>{c.expected});
        EXPECT_EQ(server.RequestLines(), std::vector<std::string>{"GET /version.txt HTTP/1.1"});
    }
}

TEST_F(ApplicationCoreTest, WithoutAServerOrAnEndpointTheBuildMayRun) {
    nettest::RefusingPort refusing;
    VersionEndpointScope refused(refusing.Address());
    EXPECT_EQ(RunVersionCheck(), std::vector<EServerState>{EServerState::Current});

    // Both scopes write the same variable, so this one replaces the refused address for the rest
    // of the test.
    VersionEndpointScope none("");
    std::vector<EServerState> answers;
    // No frame is stepped after this call, so the callback has to run inside it.
    core->PlayStoreVersionCheck([&answers](EServerState state) { answers.push_back(state); });
    EXPECT_EQ(answers, std::vector<EServerState>{EServerState::Current}) << "answered at once, with no request";
}

// The answer comes soon after the core is gone; a check outliving its core would hand it on.
TEST_F(ApplicationCoreTest, ACoreGoneDuringTheCheckNeverAnswers) {
    LocalHttpServer soon(CannedAnswer{200, "-1", 200ms});
    VersionEndpointScope endpoint(soon.Address());
    std::vector<EServerState> answers;
    core->PlayStoreVersionCheck([&answers](EServerState state) { answers.push_back(state); });
    engine.Destroy(core->gameObject());
    // 500 frames of at least 2 ms last a second or more, well past the 200 ms answer, so an answer
    // handed on would have shown up by then.
    for (int frame = 0; frame < 500; ++frame) {
        engine.Step();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(answers.empty());
}

TEST_F(ApplicationCoreTest, TheEndpointMayNameAFolderWithOrWithoutATrailingSlash) {
    LocalHttpServer server(CannedAnswer{200, "0.1"});
    for (const char* folder : {"/tuskara", "/tuskara/"}) {
        VersionEndpointScope endpoint(server.Address() + folder);
        EXPECT_EQ(RunVersionCheck(), std::vector<EServerState>{EServerState::Current});
    }
    // One server takes both requests, so two equal lines show that the slash before the file name
    // is neither doubled nor lost.
    EXPECT_EQ(server.RequestLines(),
              (std::vector<std::string>{"GET /tuskara/version.txt HTTP/1.1", "GET /tuskara/version.txt HTTP/1.1"}));
}

}  // namespace
