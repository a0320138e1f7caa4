/*
 * These tests take the player's way through the cloud remote screen: choose a kind, type the
 * settings, then test or confirm them. Confirming checks the remote first, and the settings are
 * stored and the opener called when it answers; otherwise a box gives the reason and the screen
 * stays open. The same screen is reached from the account choice and from the link button of the
 * options, so later tests follow the sign-in behind it. Results come back through the main-thread
 * queue, which WaitFor drains while it polls.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "services/LoginManager.h"
#include "app/LoginUI.h"
#include "cloud/RcloneWebDav.h"
#include "localization/LocalizationScope.h"
#include "net/LocalHttpServer.h"
#include "platform/Log.h"
#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/DesktopSavedGames.h"
#include "platform/engine/MainThread.h"
#include "platform/services/AccountLocal.h"
#include "platform/storage/StoredSettings.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "settings/CloudRemoteLayout.h"
#include "settings/SettingsScreens.h"
#include "settings/optionUI.h"
#include "support/TempDir.h"
#include "ui/LoadingUI.h"
#include "ui/MessageBox_OK.h"
#include "ui/ScreenFixture.h"

namespace {

using platform::CloudRemote;
using platform::LocalAccountService;

// The cloud remote screen over the standard boxes, with the sign-in choice and the options beside it as in the
// two scenes, settings and saves in folders of the test's own, and every line logged kept. Texts show as their
// terms (no translation is loaded), so a box names the term it came from.
struct CloudRemoteScreenTest : uitest::StandardScreensFixture {
    testsupport::TempDir settingsDir;
    testsupport::TempDir dataDir;
    // Serves as the remote itself when the kind is a folder; the path "gone" below it is never
    // created.
    testsupport::TempDir cloudDir;
    LocalizationScope texts{{{"English", {}}}};
    SettingsScreens built;
    cloudremoteUI* ui = nullptr;
    LoginUI* login = nullptr;
    LocalAccountService* account = nullptr;
    // The user lives in a singleton shared with other tests, so its login type is put back in
    // TearDown.
    ELoginType loginBefore = ELoginType::None;
    std::string logged;
    platform::Log::Sink previousSink;

    void SetUp() override {
        StandardScreensFixture::SetUp();
        platform::MainThread::Drain();
        // The sink writes into this fixture, so the previous one has to be back before the fixture
        // is destroyed.
        previousSink = platform::Log::SetSink([this](platform::Log::Level, const std::string& line) { logged += line + "\n"; });
        platform::StoredSettings::Open(settingsDir.path());
        Singleton<SaveLoadController>::Instance().Open(dataDir.path());
        loginBefore = Player().logintype;
        Player().logintype = ELoginType::Guest;
        platform::SavedGames::Install(std::make_unique<platform::DesktopSavedGames>(settingsDir.path(), dataDir.path()));
        auto local = std::make_unique<LocalAccountService>(settingsDir.path());
        local->outcome = LocalAccountService::Outcome::Normal;
        // The pointer is taken before ownership moves to AccountService and is good until TearDown
        // installs nullptr; tests use it to change the outcome of a sign-in.
        account = local.get();
        platform::AccountService::Install(std::move(local));
        built = SettingsScreens::Create(engine, &canvas.transform());
        login = LoginUI::Create(engine, &canvas.transform());
        ui = built.cloudremote;
        ui->settingsFolder = settingsDir.path();
        // Well under the 20 seconds of WaitFor, so a check that hangs ends by its own timeout
        // before the test stops waiting.
        ui->checkTimeout = std::chrono::milliseconds(4000);
        for (UIBase* screen : std::vector<UIBase*>{built.option, ui, login}) screen->Init();
    }
    void TearDown() override {
        // Work still queued runs while the services and screens it may use are in place.
        platform::MainThread::Drain();
        platform::SavedGames::Install(nullptr);
        platform::AccountService::Install(nullptr);
        Player().logintype = loginBefore;
        Singleton<SaveLoadController>::Instance().Open(dataDir.path());
        platform::Log::SetSink(previousSink);
        StandardScreensFixture::TearDown();
    }

    static User& Player() { return Singleton<DataManager>::Instance().USER; }
    bool Shown() const { return Visible(*ui); }
    bool OkBoxShown() const { return Visible(*screens.messageBoxOk); }
    bool SpinnerShown() const { return Visible(*screens.loading); }
    std::string OkText() const { return screens.messageBoxOk->_mainText->text; }
    void CloseOkBox() { screens.messageBoxOk->_okBtn->Click(); }
    // Looks for the settings file itself, so it also notices a file written by a test or by a
    // refused remote.
    bool Stored() const { return std::filesystem::exists(settingsDir.path() / CloudRemote::FileName); }

    // Fills in the user and password for either kind, even though a folder hides those two fields.
    void Type(platform::Toggle* kind, const std::string& address, const std::string& user, const std::string& password) {
        kind->Click();
        ui->addressField->SetText(address);
        ui->userField->SetText(user);
        ui->passwordField->SetText(password);
    }

    // No engine frames run here, so the queue is drained by hand until the condition holds. After
    // 20 seconds it returns without failing, and the caller's own checks must notice that.
    static void WaitFor(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            platform::MainThread::Drain();
            // Leaves time to the work done away from this thread instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void WaitForBox() { WaitFor([this] { return OkBoxShown(); }); }
};

// Runs against a real WebDAV server on this machine. The test button comes first and must leave no
// file; then the OK button checks again, stores and calls the opener once.
TEST_F(CloudRemoteScreenTest, ARemoteThatAnswersIsStoredForTheOwnerOnlyAndTheOpenerGoesOn) {
    if (!cloudtest::RcloneWebDav::Installed()) GTEST_SKIP() << "rclone is not installed (scripts/install-deps.sh)";
    testsupport::TempDir served;
    cloudtest::RcloneWebDav server(served.path(), "keeper", "s3cret-pass");
    ASSERT_TRUE(server.ready());
    int connected = 0;
    ASSERT_TRUE(cloudremoteUI::Open([&connected] { ++connected; }));
    ASSERT_TRUE(Shown());
    Type(ui->webdavToggle, server.address(), "keeper", "s3cret-pass");

    ui->testBtn->Click();
    EXPECT_TRUE(SpinnerShown());
    WaitForBox();
    EXPECT_FALSE(SpinnerShown());
    EXPECT_EQ(OkText(), "cloud_test_ok");
    EXPECT_FALSE(Stored()) << "a test stores nothing";
    CloseOkBox();

    ui->okBtn->Click();
    // Success shows no box to wait for, so the opener's callback is the signal.
    WaitFor([&connected] { return connected > 0; });
    EXPECT_EQ(connected, 1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(SpinnerShown());
    const CloudRemote stored = CloudRemote::Load(settingsDir.path());
    EXPECT_EQ(stored.kind, CloudRemote::Kind::WebDav);
    EXPECT_EQ(stored.address, server.address());
    EXPECT_EQ(stored.user, "keeper");
    EXPECT_EQ(stored.password, "s3cret-pass");
    struct stat info{};
    ASSERT_EQ(::stat((settingsDir.path() / CloudRemote::FileName).c_str(), &info), 0);
    // The mask keeps the permission bits; 0600 lets the owner read and write and gives nobody else
    // access to the stored password.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(logged.find("s3cret-pass"), std::string::npos) << logged;
    // One bullet for each of the eleven characters, so the masked field still shows the length.
    EXPECT_EQ(ui->passwordField->Shown(ui->passwordField->text()), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
}

// Each way a remote can fail the test: the player reads why, nothing is stored, the screen stays for mending
// and whoever opened it is not called.
TEST_F(CloudRemoteScreenTest, ARemoteThatDoesNotAnswerIsToldAndNothingIsStored) {
    nettest::LocalHttpServer refusing(nettest::CannedAnswer(401, "no"));
    std::string closedPort;
    {
        // Takes a free port and gives it up at the end of this block, which leaves an address
        // where nothing listens.
        nettest::BoundSocket probe;
        closedPort = probe.Address() + "/";
    }
    struct Case {
        const char* name;
        bool folder;
        std::string address;
        const char* term;
    };
    // The first three settings are well formed and fail when the remote is tried; the last two are
    // refused for their form, a scheme other than http and a path that is not absolute.
    const Case cases[] = {
        {"refused password", false, refusing.Address() + "/dav/", "cloud_test_denied"},
        {"nobody there", false, closedPort, "cloud_test_unreachable"},
        {"missing folder", true, (cloudDir.path() / "gone").string(), "cloud_test_missing"},
        {"not http", false, "ftp://example.org/", "cloud_bad_settings"},
        {"relative folder", true, "saves/park", "cloud_bad_settings"},
    };
    for (const Case& c : cases) {
        bool connected = false;
        ASSERT_TRUE(cloudremoteUI::Open([&connected] { connected = true; }));
        Type(c.folder ? ui->folderToggle : ui->webdavToggle, c.address, "keeper", "wrong-pass");
        ui->okBtn->Click();
        WaitForBox();
        EXPECT_FALSE(SpinnerShown()) << c.name;
        // A result of 0 means the text begins with the term; the rest of it is the reason, which
        // varies.
        EXPECT_EQ(OkText().rfind(c.term, 0), 0u) << c.name << ": " << OkText();
        EXPECT_NE(OkText().find("\n("), std::string::npos) << c.name << ": the remote's reason follows on a line of its own";
        CloseOkBox();
        EXPECT_TRUE(Shown()) << c.name;
        EXPECT_FALSE(connected) << c.name;
        EXPECT_FALSE(Stored()) << c.name;
        // Closes the screen so that the next case opens it afresh.
        ui->closeBtn->Click();
        EXPECT_FALSE(Shown()) << c.name;
    }
    // Checked once after the loop, over the log lines of all five cases.
    EXPECT_EQ(logged.find("wrong-pass"), std::string::npos) << logged;
}

TEST_F(CloudRemoteScreenTest, TheScreenOpensWithTheStoredSettingsAndAFolderNeedsNoAccount) {
    ASSERT_TRUE(CloudRemote::Save(settingsDir.path(), {CloudRemote::Kind::WebDav, "https://dav.example.org/park/", "ann", "pw"}).ok);
    // With an empty callback there is nobody to call after connecting, and the screen has to cope
    // with that.
    cloudremoteUI::Open({});
    EXPECT_TRUE(ui->webdavToggle->isOn().Value());
    EXPECT_EQ(ui->addressField->text(), "https://dav.example.org/park/");
    EXPECT_EQ(ui->userField->text(), "ann");
    EXPECT_EQ(ui->passwordField->text(), "pw");
    EXPECT_TRUE(ui->passwordField->masked);
    EXPECT_TRUE(ui->credentials->activeSelf());

    ui->folderToggle->Click();
    EXPECT_FALSE(ui->credentials->activeSelf()) << "a folder has no user or password";
    ui->addressField->SetText(cloudDir.path().string());
    ui->okBtn->Click();
    // With no callback to signal success, the closing of the screen is what shows that the folder
    // was accepted.
    WaitFor([this] { return !Shown(); });
    const CloudRemote stored = CloudRemote::Load(settingsDir.path());
    EXPECT_EQ(stored.kind, CloudRemote::Kind::Folder);
    EXPECT_EQ(stored.address, cloudDir.path().string());
    // The test never empties the user and password fields itself, so the old account has to be
    // dropped on the way to the file.
    EXPECT_TRUE(stored.user.empty());
    EXPECT_TRUE(stored.password.empty()) << "the old password does not stay behind for a folder";
}

// Without a remote, the account choice first asks for one, over the choice; closing that screen leaves the
// choice open, and connecting signs in with the remote just stored.
TEST_F(CloudRemoteScreenTest, TheAccountChoiceAsksForTheRemoteFirstThenSignsInWithIt) {
    // Nothing is stored yet in this test's settings folder, which is why the button leads to the
    // remote's screen and not straight to a sign-in.
    Singleton<LoginManager>::Instance().RequestChoice();
    login->googleBtn->Click();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Visible(*login)) << "the choice stays until the remote is set";
    ui->closeBtn->Click();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Visible(*login));
    EXPECT_FALSE(account->IsSignedIn());

    login->googleBtn->Click();
    Type(ui->folderToggle, cloudDir.path().string(), "", "");
    ui->okBtn->Click();
    // The remote check and the sign-in both have to finish, and the login type changes at the end
    // of that chain.
    WaitFor([] { return Player().logintype == ELoginType::Google; });
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Visible(*login));
    EXPECT_TRUE(account->IsSignedIn());
    EXPECT_TRUE(platform::SavedGames::Current().IsSignedIn()) << "signed in means the remote answered";
    EXPECT_EQ(Player().logintype, ELoginType::Google);
}

// A stored remote that no longer answers signs in without the screen, fails, and the choice comes back; the
// next account choice then opens the screen so the player can mend the settings.
TEST_F(CloudRemoteScreenTest, AfterARemoteFailedTheAccountChoiceOpensTheScreen) {
    // Saved directly, past the check the screen would make, since the screen would refuse a folder
    // that does not exist.
    ASSERT_TRUE(CloudRemote::Save(settingsDir.path(), {CloudRemote::Kind::Folder, (cloudDir.path() / "gone").string(), "", ""}).ok);
    Singleton<LoginManager>::Instance().RequestChoice();
    login->googleBtn->Click();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Visible(*login)) << "signing in with the stored remote";
    // The choice was hidden by the press above, so its being visible again means that the sign-in
    // has failed.
    WaitFor([this] { return Visible(*login); });
    ASSERT_TRUE(Visible(*login)) << "the choice is asked for again";
    login->googleBtn->Click();
    EXPECT_TRUE(Shown());
    // The failing address is filled in, so the player can correct it instead of typing it anew.
    EXPECT_EQ(ui->addressField->text(), (cloudDir.path() / "gone").string());
}

// The link button goes through the remote's screen; when the account sign-in then fails or is cancelled, the
// spinner goes and the player is told, and the park stays a guest's.
TEST_F(CloudRemoteScreenTest, AFailedOrCancelledLinkHidesTheSpinnerAndTellsThePlayer) {
    // The second round runs after a link has already failed, and the button must bring up the
    // remote's screen once more.
    for (const auto outcome : {LocalAccountService::Outcome::Fail, LocalAccountService::Outcome::Cancel}) {
        account->outcome = outcome;
        Registry().ShowUiElement(optionUI::kName, "SceneMain", true, true);
        built.option->federationBtn->Click();
        ASSERT_TRUE(Shown());
        // This folder exists, so the remote passes its check and the failure comes from the
        // account alone.
        Type(ui->folderToggle, cloudDir.path().string(), "", "");
        ui->okBtn->Click();
        WaitForBox();
        EXPECT_FALSE(SpinnerShown());
        EXPECT_EQ(OkText(), "fedoration_fail");
        EXPECT_EQ(Player().logintype, ELoginType::Guest);
        CloseOkBox();
    }
}

}  // namespace
