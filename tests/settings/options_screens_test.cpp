#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>

#include "localization/LocalizationScope.h"
#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/DesktopSavedGames.h"
#include "platform/services/Application.h"
#include "platform/engine/MainThread.h"
#include "platform/resources/TextResources.h"
#include "platform/services/AccountLocal.h"
#include "platform/services/AddressOpener.h"
#include "platform/storage/StoredSettings.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "services/BuildSettings.h"
#include "services/FrameCap.h"
#include "settings/SettingsScreens.h"
#include "settings/creditUI.h"
#include "settings/languageUI.h"
#include "settings/optionUI.h"
#include "support/TempDir.h"
#include "ui/LoadingUI.h"
#include "ui/MessageBox_OK.h"
#include "ui/MessageBox_YESNO.h"
#include "ui/ScreenFixture.h"

namespace {

using platform::CloudRemote;

// The settings screens over the standard boxes, with settings, saves and a cloud folder of the test's own.
// Texts are shown as their terms (no translation is loaded), so a box's text names the term it came from.
struct SettingsScreensTest : uitest::StandardScreensFixture {
    testsupport::TempDir settingsDir;
    testsupport::TempDir dataDir;
    testsupport::TempDir cloudDir;
    LocalizationScope texts{{{"English",
                               {{"language_English", "English"},
                                {"option_framecap", "Frames {0}"},
                                {"option_framecap_vsync", "vsync"},
                                {"option_volume_value", "{0} %"},
                                {"option_muted", "Muted"}}},
                              {"Korean",
                               {{"language_Korean", "한국어"},
                                {"option_framecap", "프레임 {0}"},
                                {"option_volume_value", "{0}%"},
                                {"option_muted", "음소거됨"}}}}};
    SettingsScreens built;
    ELoginType loginBefore = ELoginType::None;

    // The queue is emptied before anything is built, so a callback left by an earlier test cannot
    // run against these screens. Settings and saves are opened on temporary folders before the
    // screens are created and initialised.
    void SetUp() override {
        StandardScreensFixture::SetUp();
        platform::MainThread::Drain();
        platform::StoredSettings::Open(settingsDir.path());
        Singleton<SaveLoadController>::Instance().Open(dataDir.path());
        loginBefore = Player().logintype;
        built = SettingsScreens::Create(engine, &canvas.transform());
        for (UIBase* screen : std::vector<UIBase*>{built.option, built.language, built.credit}) screen->Init();
    }
    // Waiting callbacks run while their services and screens still exist; only then are the
    // services replaced. The login type is restored because the player data is shared between
    // tests.
    void TearDown() override {
        platform::MainThread::Drain();
        platform::SavedGames::Install(nullptr);
        platform::AccountService::Install(nullptr);
        Player().logintype = loginBefore;
        Singleton<SaveLoadController>::Instance().Open(dataDir.path());
        StandardScreensFixture::TearDown();
    }

    static User& Player() { return Singleton<DataManager>::Instance().USER; }

    // Stores the folder as the remote before building the service on the same settings folder.
    // Without signIn the service is installed but signed out, the state in which the cloud buttons
    // refuse to work. With it, the call waits for the sign-in answer but does not check its
    // result.
    void UseCloud(const std::filesystem::path& folder, bool signIn) {
        ASSERT_TRUE(CloudRemote::Save(settingsDir.path(), {CloudRemote::Kind::Folder, folder.string(), "", ""}).ok);
        auto service = std::make_unique<platform::DesktopSavedGames>(settingsDir.path(), dataDir.path());
        // Taken before the move, which leaves the unique_ptr empty; the service itself stays at
        // the same address under its new owner.
        auto* held = service.get();
        platform::SavedGames::Install(std::move(service));
        if (!signIn) return;
        bool answered = false;
        held->SignIn([&answered](platform::SavedGameAnswer) { answered = true; });
        WaitFor([&answered] { return answered; });
    }

    // Polls every 2 ms and empties the main thread queue each time, since answers are delivered
    // there. After 20 seconds it returns without failing, so the caller must check the condition
    // itself.
    static void WaitFor(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            platform::MainThread::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void ShowOptions() { Registry().ShowUiElement(optionUI::kName, "SceneMain", true, true); }
    bool OkBoxShown() const { return Visible(*screens.messageBoxOk); }
    bool SpinnerShown() const { return Visible(*screens.loading); }
    std::string OkText() const { return screens.messageBoxOk->_mainText->text; }
};

TEST_F(SettingsScreensTest, SlidersShowTheStoredVolumesAndStoreEveryMove) {
    ShowOptions();
    EXPECT_EQ(built.option->musicSlider->value(), 1.f) << "no stored volume shows full";
    EXPECT_EQ(built.option->afxSlider->value(), 1.f);

    built.option->musicSlider->SetValue(0.25f);
    built.option->afxSlider->SetValue(0.5f);
    // The fallback -1 differs from the value just set, so a missing key cannot pass for a stored
    // volume. Both 0.25 and 0.5 are exact in binary, which makes plain equality reliable.
    EXPECT_EQ(platform::StoredSettings::Current().GetFloat("background", -1.f), 0.25f);
    EXPECT_EQ(platform::StoredSettings::Current().GetFloat("fx", -1.f), 0.5f);

    Registry().BackButtonEvent();
    // Opening the same folder again makes the sliders depend on what was really written, not on
    // values left in memory.
    platform::StoredSettings::Open(settingsDir.path());  // as at the next start
    ShowOptions();
    EXPECT_EQ(built.option->musicSlider->value(), 0.25f);
    EXPECT_EQ(built.option->afxSlider->value(), 0.5f);
}

// Each volume shows its value as a percentage beside its slider; its mute silences the bus without losing the
// volume, says so in place of the value, and is kept for the next start. The other bus is not touched.
TEST_F(SettingsScreensTest, EachVolumeShowsItsValueAndAMuteThatKeepsTheVolume) {
    ShowOptions();
    optionUI& options = *built.option;
    EXPECT_EQ(options.musicValueTxt->text, "100 %");
    options.musicSlider->SetValue(0.7f);
    EXPECT_EQ(options.musicValueTxt->text, "70 %") << "the value follows the drag";
    EXPECT_FALSE(options.musicMute->isOn().Value());

    options.musicMute->Click();
    auto& stored = platform::StoredSettings::Current();
    EXPECT_EQ(stored.GetInt("background_mute"), 1);
    EXPECT_EQ(stored.GetFloat("background"), 0.7f) << "muting keeps the volume";
    EXPECT_EQ(options.musicValueTxt->text, "Muted");
    EXPECT_EQ(options.afxValueTxt->text, "100 %");
    EXPECT_FALSE(stored.HasKey("fx_mute"));
    platform::Localization::SetCurrentLanguage("Korean");
    EXPECT_EQ(options.musicValueTxt->text, "음소거됨");
    EXPECT_EQ(options.afxValueTxt->text, "100%");
    platform::Localization::SetCurrentLanguage("English");

    Registry().BackButtonEvent();
    platform::StoredSettings::Open(settingsDir.path());  // as at the next start
    ShowOptions();
    EXPECT_TRUE(options.musicMute->isOn().Value());
    EXPECT_EQ(options.musicSlider->value(), 0.7f);
    options.musicMute->Click();
    EXPECT_EQ(platform::StoredSettings::Current().GetInt("background_mute", -1), 0);
    EXPECT_EQ(options.musicValueTxt->text, "70 %");
}

TEST_F(SettingsScreensTest, TheFrameCapButtonGoesRoundThirtySixtyAndVsyncAndStoresTheCap) {
    auto label = [this] {
        return built.option->frameCapBtn->transform().Find("label")->gameObject().GetComponent<platform::Text>()->text;
    };
    ShowOptions();
    EXPECT_EQ(label(), "Frames 60") << "no stored cap is 60 a second";
    EXPECT_EQ(FrameCaps::Stored(), FrameCap::Sixty);
    for (const auto& [expected, shown] : {std::pair{FrameCap::Vsync, "Frames vsync"},
                                          std::pair{FrameCap::Thirty, "Frames 30"},
                                          std::pair{FrameCap::Sixty, "Frames 60"}}) {
        built.option->frameCapBtn->Click();
        EXPECT_EQ(FrameCaps::Stored(), expected);
        EXPECT_EQ(label(), shown);
    }
    built.option->frameCapBtn->Click();
    platform::StoredSettings::Open(settingsDir.path());  // as at the next start
    EXPECT_EQ(FrameCaps::Stored(), FrameCap::Vsync);
    platform::StoredSettings::Current().SetInt(FrameCaps::kSetting, 45);
    EXPECT_EQ(FrameCaps::Stored(), FrameCap::Sixty) << "a cap the game does not offer reads as 60";
}

TEST_F(SettingsScreensTest, TheLinkButtonShowsForAGuestOrWithoutACloud) {
    struct Case {
        ELoginType login;
        bool cloudSignedIn;
        bool shown;
    };
    // A guest sees the button, and so does a Google login while the cloud is signed out; only
    // Google with a signed-in cloud hides it. Each turn installs a new service, so the cloud state
    // is set afresh.
    for (const Case c : {Case{ELoginType::Guest, false, true}, Case{ELoginType::Google, false, true},
                         Case{ELoginType::Google, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.login));
        Player().logintype = c.login;
        UseCloud(cloudDir.path(), c.cloudSignedIn);
        ShowOptions();
        EXPECT_EQ(built.option->federationBtn->gameObject().activeSelf(), c.shown);
        Registry().BackButtonEvent();
    }
}

TEST_F(SettingsScreensTest, CloudButtonsWithoutACloudSayToSignInFirst) {
    UseCloud(cloudDir.path(), false);
    ShowOptions();
    for (platform::Button* button : {built.option->saveBtn, built.option->loadBtn}) {
        button->Click();
        ASSERT_TRUE(OkBoxShown());
        EXPECT_EQ(OkText(), "auth_err");
        // The box is closed before the next button is tried; otherwise the second check could be
        // met by the first button's box.
        screens.messageBoxOk->_okBtn->Click();
    }
    EXPECT_TRUE(std::filesystem::is_empty(cloudDir.path()));
}

TEST_F(SettingsScreensTest, SavingAsksThenShowsTheSpinnerUntilTheCloudAnswers) {
    UseCloud(cloudDir.path(), true);
    ShowOptions();
    built.option->saveBtn->Click();
    ASSERT_TRUE(Visible(*screens.messageBoxYesNo));
    EXPECT_EQ(screens.messageBoxYesNo->_mainText->text, "save_msg");
    screens.messageBoxYesNo->_yesBtn->Click();
    // Checked before the queue is drained, so the cloud's answer cannot have hidden the spinner
    // yet.
    EXPECT_TRUE(SpinnerShown());
    WaitFor([this] { return OkBoxShown(); });
    EXPECT_FALSE(SpinnerShown());
    EXPECT_EQ(OkText(), "save_success");
    EXPECT_TRUE(std::filesystem::exists(cloudDir.path() / "SaveData.slot"));
    screens.messageBoxOk->_okBtn->Click();
    EXPECT_TRUE(platform::Application::IsQuitRequested()) << "a saved park closes the game";
    // The request is process-wide; left standing, it would break the later test that expects a
    // failed save not to quit.
    platform::Application::ResetQuitRequest();
}

TEST_F(SettingsScreensTest, AFailedCloudOperationHidesTheSpinnerAndSaysWhy) {
    UseCloud(cloudDir.path(), true);
    std::filesystem::remove_all(cloudDir.path());  // the sync folder went away after signing in
    // Being signed in takes the buttons past the "auth_err" refusal, so both operations reach the
    // missing folder and fail there.
    ShowOptions();
    for (const auto& [button, term] : {std::pair{built.option->saveBtn, "save_fail"}, std::pair{built.option->loadBtn, "load_fail"}}) {
        button->Click();
        screens.messageBoxYesNo->_yesBtn->Click();
        WaitFor([this] { return OkBoxShown(); });
        EXPECT_FALSE(SpinnerShown());
        // The text is searched rather than compared, because the reason follows the term:
        // "save_fail", a line break, then the reason in brackets.
        EXPECT_NE(OkText().find(term), std::string::npos);
        EXPECT_NE(OkText().find("does not exist"), std::string::npos) << OkText();
        EXPECT_NE(OkText().find("\n("), std::string::npos) << "the reason on a line of its own, not a raw <br>";
        screens.messageBoxOk->_okBtn->Click();
        // Unlike a successful save, a failed one leaves the game running, so the player can try
        // again.
        EXPECT_FALSE(platform::Application::IsQuitRequested());
    }
}

TEST_F(SettingsScreensTest, AFailedLinkHidesTheSpinnerAndTellsThePlayer) {
    Player().logintype = ELoginType::Guest;
    UseCloud(cloudDir.path(), false);
    std::filesystem::remove_all(cloudDir.path());  // the remote does not answer
    auto account = std::make_unique<platform::LocalAccountService>(settingsDir.path());
    // Set while the test still holds the service, since Install takes it over. With the account at
    // its Normal outcome, the missing cloud folder is what makes the link fail.
    account->outcome = platform::LocalAccountService::Outcome::Normal;
    platform::AccountService::Install(std::move(account));
    ShowOptions();
    built.option->federationBtn->Click();
    EXPECT_TRUE(SpinnerShown());
    WaitFor([this] { return OkBoxShown(); });
    EXPECT_FALSE(SpinnerShown());
    EXPECT_EQ(OkText(), "fedoration_fail");
    // The login type must not move ahead of the link: after the failure the player is still a
    // guest and can press the button again.
    EXPECT_EQ(Player().logintype, ELoginType::Guest);
}

TEST_F(SettingsScreensTest, TheOpenOptionsRewriteTheirLabelsWhenTheLanguageChanges) {
    auto label = [this] {
        return built.option->frameCapBtn->transform().Find("label")->gameObject().GetComponent<platform::Text>()->text;
    };
    ShowOptions();
    EXPECT_EQ(label(), "Frames 60");
    platform::Localization::SetCurrentLanguage("Korean");
    EXPECT_EQ(label(), "프레임 60") << "the options stay open under the language screen and follow its choice";
    platform::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(label(), "Frames 60");
}

TEST_F(SettingsScreensTest, LanguageSubmitSetsAndStoresTheChosenLanguage) {
    platform::Localization::SetCurrentLanguage("Korean");
    Registry().ShowUiElement(languageUI::kName, "SceneMain", true, true);
    languageUI& screen = *built.language;
    ASSERT_GE(screen.toggles.size(), 2u);
    // The current language decides which toggle starts on, so Korean is set before the screen is
    // shown. Index 0 is Korean and index 1 English in this list.
    EXPECT_TRUE(screen.toggles[0]->isOn().Value()) << "Korean is chosen already";
    EXPECT_EQ(screen.toggles[1]->gameObject().name, "English");

    screen.toggles[1]->Click();
    screen.submitBtn->Click();
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "English");
    // The choice is stored as a number, 10 for English, so a change of numbering would make
    // settings already on disk name another language.
    EXPECT_EQ(platform::StoredSettings::Current().GetInt("language"), 10);
    EXPECT_FALSE(Visible(screen));
}

TEST_F(SettingsScreensTest, LanguageSubmitWithoutAChoiceChangesNothing) {
    platform::Localization::SetCurrentLanguage("Taiwan");
    Registry().ShowUiElement(languageUI::kName, "SceneMain", true, true);
    // Clears whatever choice the screen made on opening. Submit must then write no key and keep
    // the screen open, instead of falling back to some language.
    built.language->toggleGroup->SetAllTogglesOff();
    built.language->submitBtn->Click();
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "Taiwan");
    EXPECT_FALSE(platform::StoredSettings::Current().HasKey("language"));
    EXPECT_TRUE(Visible(*built.language));
}

TEST_F(SettingsScreensTest, TheCreditsShowTheShippedDocumentAndTheDocumentsOpen) {
    const auto root = platform::TextResources::Root();
    platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
    Registry().ShowUiElement(creditUI::kName, "SceneMain", true, true);
    // In two columns, cut between paragraphs.
    const std::string shown = built.credit->creditTxt->text + "\n\n" + built.credit->creditTxt2->text;
    for (const char* name : {"SDL2", "Dear ImGui", "NanumGothic", "libcurl", "licence"})
        EXPECT_NE(shown.find(name), std::string::npos) << name;
    EXPECT_FALSE(built.credit->creditTxt->text.empty());
    EXPECT_FALSE(built.credit->creditTxt2->text.empty());
    EXPECT_EQ(creditUI::Columns("one\n\ntwo\n\nthree"), (std::pair<std::string, std::string>{"one\n\ntwo", "three"}));
    EXPECT_EQ(creditUI::Columns("no break"), (std::pair<std::string, std::string>{"no break", ""}));

    ShowOptions();
    const size_t opened = platform::Application::OpenedURLs().size();
    built.option->TermBtn->Click();
    built.option->privacyBtn->Click();
    built.option->evaluationBtn->Click();
    const auto& urls = platform::Application::OpenedURLs();
    ASSERT_EQ(urls.size(), opened + 3);
    EXPECT_EQ(urls[opened].rfind("file://", 0), 0u);
    EXPECT_NE(urls[opened].find("terms.html"), std::string::npos);
    EXPECT_NE(urls[opened + 1].find("privacy.html"), std::string::npos);
    EXPECT_EQ(urls[opened + 2], "appstream://example.tuskara.Tuskara");
    platform::TextResources::SetRoot(root);
}

// On the desktop the rating page is the game's page in the software centre; when nothing opens it, a box
// says so instead of nothing happening.
TEST_F(SettingsScreensTest, RateTheGameOpensTheSoftwareCentrePageOrSaysNothingOpensIt) {
    auto opener = std::make_unique<platform::RecordingAddressOpener>();
    auto* recording = opener.get();
    platform::AddressOpener::Install(std::move(opener));
    ShowOptions();
    built.option->evaluationBtn->Click();
    EXPECT_EQ(platform::Application::OpenedURLs().back(), "appstream://" + std::string(BuildSettings::kApplicationId));
    EXPECT_FALSE(OkBoxShown());

    recording->takes = false;
    built.option->evaluationBtn->Click();
    EXPECT_TRUE(OkBoxShown());
    EXPECT_EQ(OkText(), "rate_no_store");
    platform::AddressOpener::Install(nullptr);
}

// The software centre finds the game's page by the id of its metainfo, so the two must agree.
TEST(RatingPage, IsTheSoftwareCentrePageOfThePackagedMetainfo) {
    const auto packaging = std::filesystem::path(TUSKARA_SOURCE_CONTENT_DIR).parent_path() / "packaging";
    const auto metainfo = packaging / (std::string(BuildSettings::kApplicationId) + ".metainfo.xml");
    ASSERT_TRUE(std::filesystem::is_regular_file(metainfo)) << metainfo;
    std::ifstream in(metainfo);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("<id>" + std::string(BuildSettings::kApplicationId) + "</id>"), std::string::npos);
    EXPECT_EQ(std::string(BuildSettings::kRatingAddress), "appstream://" + std::string(BuildSettings::kApplicationId));
}

TEST(AddressOpenerTest, OnlyWebAddressesShippedDocumentsAndSoftwareCentrePagesPass) {
    const auto root = platform::TextResources::Root();
    platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
    const std::string docs = std::filesystem::canonical(std::filesystem::path(TUSKARA_SOURCE_CONTENT_DIR) / "docs").string();
    struct Case {
        std::string address;
        bool passes;
    };
    for (const Case& c : {Case{"https://tuskara.example/rate", true}, Case{"http://127.0.0.1/", true},
                          Case{"file://" + docs + "/terms.html", true}, Case{"file://" + docs + "/../CSV/zootable.csv", false},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"https://x.example/\n--flag", false}, Case{"/usr/bin/xterm", false},
                          Case{"appstream://example.tuskara.Tuskara", true}, Case{"appstream://", false},
                          Case{"appstream://../../etc", false}, Case{"appstream://a b", false},
                          Case{"appstream://x;rm -rf ~", false}}) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(platform::AddressOpener::Checked(c.address).has_value(), c.passes);
    }
    EXPECT_FALSE(platform::AddressOpener::ShippedDocument("missing.html").has_value());
    platform::TextResources::SetRoot(root);
}

}  // namespace
