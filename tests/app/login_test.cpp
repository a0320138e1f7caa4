/*
 * Follows a sign-in from the button to its stored result. The guest path goes through the yes/no
 * box, the account path through LoginManager to a local account service, whose answer waits in the
 * main-thread queue until a test drains it; many tests therefore check the state both before and
 * after Drain. A success stores the login type and then either raises IsCompleteLogin or calls the
 * callback given to SocialLogin. Further tests cover the account file, its text format and the
 * wording of the screen in two languages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "services/LoginManager.h"
#include "app/LoginUI.h"
#include "platform/engine/MainThread.h"
#include "platform/services/AccountLocal.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StoredSettings.h"
#include "player/DataManager.h"
#include "localization/LocalizationScope.h"
#include "support/TempDir.h"
#include "ui/ScreenFixture.h"

namespace {

using platform::LocalAccountService;

// The sign-in screen and the standard boxes, settings in a folder of their own, and a local account service
// whose profile lives in `accounts`. Notices of IsCompleteLogin and requests for the choice are counted.
struct LoginFixture : uitest::StandardScreensFixture {
    testsupport::TempDir settingsDir;
    testsupport::TempDir accounts;
    // Not owned: AccountService holds the installed service. UseService sets this anew with each
    // install, which leaves older copies of the pointer unusable.
    LocalAccountService* service = nullptr;
    LoginUI* screen = nullptr;
    int completions = 0;
    int choicesRequested = 0;
    // Read inside the notice itself, because a check after the click could not tell whether the
    // setting or the notice came first.
    bool storedBeforeNotice = false;
    // The login manager is a singleton and outlives the fixture its callbacks capture, so both
    // handles are members and end with it.
    platform::Disposable completionWatch;
    platform::Disposable choiceWatch;

    void SetUp() override {
        StandardScreensFixture::SetUp();
        platform::MainThread::Drain();  // nothing left over from another test may answer here
        platform::StoredSettings::Open(settingsDir.path());
        UseService(accounts.path());
        // The login manager and the player keep their state from test to test, so the result of an
        // earlier sign-in is cleared by hand.
        Login().config.reset();
        Player().logintype = ELoginType::None;
        screen = LoginUI::Create(engine, &canvas.transform());
        screen->Init();
        // A new subscriber is first handed the current value; skipping it makes `completions`
        // count only the notices raised during the test.
        completionWatch = Login().IsCompleteLogin.SkipFirst().Subscribe([this](bool) {
            ++completions;
            storedBeforeNotice = platform::StoredSettings::Current().HasKey("login");
        });
        choiceWatch =
            Login().ChoiceRequested().Subscribe([this](const platform::Unit&) { ++choicesRequested; });
    }
    // Queued answers run while their service is still installed and the screens still exist; only
    // then are both taken away.
    void TearDown() override {
        platform::MainThread::Drain();
        platform::AccountService::Install(nullptr);
        StandardScreensFixture::TearDown();
    }

    void UseService(const std::filesystem::path& folder) {
        auto local = std::make_unique<LocalAccountService>(folder);
        // Set on each install, so a test starts with a sign-in that can succeed and changes the
        // outcome only where it needs a failure.
        local->outcome = LocalAccountService::Outcome::Normal;
        // Taken before the move below, which leaves `local` empty.
        service = local.get();
        platform::AccountService::Install(std::move(local));
    }

    static LoginManager& Login() { return Singleton<LoginManager>::Instance(); }
    static User& Player() { return Singleton<DataManager>::Instance().USER; }
    static platform::StoredSettings& Settings() { return platform::StoredSettings::Current(); }
    bool LoginShown() const { return screen->_uiElement->isVisible(); }
    bool BoxShown() const { return screens.messageBoxYesNo->_uiElement->isVisible(); }

    // The choice is on screen, as the start-up leaves it.
    void AskForChoice() {
        Login().RequestChoice();
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(LoginShown());
    }
};

TEST_F(LoginFixture, TheScreenStaysHiddenUntilTheChoiceIsAskedForAndTheBackKeyCannotCloseIt) {
    EXPECT_FALSE(LoginShown());
    Login().RequestChoice();
    EXPECT_TRUE(LoginShown());
    Registry().BackButtonEvent();
    EXPECT_TRUE(LoginShown());
}

TEST_F(LoginFixture, GuestYesStoresThreeBeforeTheNoticeAndClosesTheScreen) {
    AskForChoice();
    screen->guestBtn->Click();
    ASSERT_TRUE(BoxShown());
    screens.messageBoxYesNo->_yesBtn->Click();

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(storedBeforeNotice);
    // The settings keep the login type as a number: 3 after a guest sign-in, 1 after an account
    // sign-in.
    EXPECT_EQ(Settings().GetInt("login"), 3);
    EXPECT_EQ(Player().logintype, ELoginType::Guest);
    EXPECT_FALSE(LoginShown());
    EXPECT_FALSE(BoxShown());
}

TEST_F(LoginFixture, GuestNoOnlyClosesTheBox) {
    AskForChoice();
    screen->guestBtn->Click();
    screens.messageBoxYesNo->_noBtn->Click();

    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(LoginShown());
    EXPECT_FALSE(Settings().HasKey("login"));
    EXPECT_EQ(Player().logintype, ELoginType::None);
    EXPECT_EQ(completions, 0);
}

TEST_F(LoginFixture, TheAccountButtonClosesTheScreenAtOnceAndASuccessStoresOneBeforeTheNotice) {
    AskForChoice();
    screen->googleBtn->Click();
    EXPECT_FALSE(LoginShown()) << "closed before the answer";
    EXPECT_EQ(completions, 0);

    // The service's answer is still in the queue here, so nothing is stored or announced before
    // this call.
    platform::MainThread::Drain();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(storedBeforeNotice);
    EXPECT_EQ(Settings().GetInt("login"), 1);
    EXPECT_EQ(Player().logintype, ELoginType::Google);
    EXPECT_TRUE(std::filesystem::exists(accounts.path() / "account.txt"));
    ASSERT_TRUE(Login().config.has_value());
    EXPECT_EQ(Login().config->scopes.size(), 4u);
    EXPECT_TRUE(Login().config->enableSavedGames);
    // The one request is the one made by AskForChoice; a second would mean that the sign-in had
    // been taken for a failure.
    EXPECT_EQ(choicesRequested, 1) << "only the first request";
}

// A refusal, a cancel, and a settings folder where no profile can be written all end the same way.
TEST_F(LoginFixture, AFailedAccountSignInAsksForTheChoiceAgainAndStoresNothing) {
    struct Case {
        const char* name;
        LocalAccountService::Outcome outcome;
        bool blockedFolder;
    };
    for (const Case& c : {Case{"refused", LocalAccountService::Outcome::Fail, false},
                          Case{"cancelled", LocalAccountService::Outcome::Cancel, false},
                          Case{"unwritable", LocalAccountService::Outcome::Normal, true}}) {
        // A plain file where the account folder should be, so no profile can be written below it.
        // It is made for each case but used only by the unwritable one.
        const auto blocker = accounts.Write(std::string(c.name) + "-file", "not a folder");
        // Each of the other cases gets a folder of its own, so no case can find a profile left by
        // another.
        UseService(c.blockedFolder ? blocker : accounts.path() / c.name);
        // Has to follow UseService, which installs a new service with the outcome Normal.
        service->outcome = c.outcome;
        choicesRequested = 0;
        AskForChoice();
        screen->googleBtn->Click();
        EXPECT_FALSE(LoginShown()) << c.name;

        platform::MainThread::Drain();
        // One request comes from AskForChoice and one from the failure; the second brings the
        // closed screen back.
        EXPECT_EQ(choicesRequested, 2) << c.name;
        EXPECT_TRUE(LoginShown()) << c.name;
        EXPECT_FALSE(Settings().HasKey("login")) << c.name;
        EXPECT_EQ(Player().logintype, ELoginType::None) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
        EXPECT_FALSE(service->IsSignedIn()) << c.name;
    }
}

TEST_F(LoginFixture, LinkingWithFedorationCallsItInsteadOfTheNotice) {
    int linked = 0;
    Login().SocialLogin(ELoginType::Google, [&] { ++linked; });
    EXPECT_EQ(linked, 0) << "the answer comes later";
    platform::MainThread::Drain();
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Settings().GetInt("login"), 1);
    EXPECT_EQ(Player().logintype, ELoginType::Google);

    // Signed in already: a second attempt calls nobody back.
    Login().SocialLogin(ELoginType::Google, [&] { ++linked; });
    // Without a callback a finished sign-in would raise the notice, so this call checks that an
    // account already signed in stays silent on that path too.
    Login().SocialLogin(ELoginType::Google);
    platform::MainThread::Drain();
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(completions, 0);
}

// A callback changes the failure path as well: where the choice screen's sign-in asks again, a
// failed link requests no choice, and its callback is not called.
TEST_F(LoginFixture, AFailedLinkIsLeftUnsaid) {
    service->outcome = LocalAccountService::Outcome::Fail;
    int linked = 0;
    Login().SocialLogin(ELoginType::Google, [&] { ++linked; });
    platform::MainThread::Drain();
    EXPECT_EQ(linked, 0);
    EXPECT_EQ(choicesRequested, 0);
    EXPECT_FALSE(LoginShown());
    EXPECT_FALSE(Settings().HasKey("login"));
}

TEST_F(LoginFixture, OnlyGoogleConfiguresTheService) {
    Login().SocialLogin(ELoginType::Apple, [] {});
    // Checked before the drain, because the configuration is decided when the sign-in is requested
    // and not when it is answered.
    EXPECT_FALSE(Login().config.has_value());
    platform::MainThread::Drain();
    EXPECT_TRUE(service->IsSignedIn()) << "the sign-in itself still runs";
}

TEST_F(LoginFixture, TheAccountIsMadeOnceAndFoundAgainByTheNextRun) {
    Login().SocialLogin(ELoginType::Google, [] {});
    platform::MainThread::Drain();
    ASSERT_TRUE(service->profile().has_value());
    const platform::AccountProfile first = *service->profile();
    EXPECT_EQ(first.id.size(), 32u);

    // A second service over the same folder has nothing in memory, so an equal id can only come
    // from the account file the first one wrote.
    LocalAccountService nextRun(accounts.path());
    nextRun.outcome = LocalAccountService::Outcome::Normal;
    bool answered = false;
    nextRun.SignIn([&](bool success) { answered = success; });
    platform::MainThread::Drain();
    ASSERT_TRUE(answered);
    EXPECT_EQ(nextRun.profile()->id, first.id);
    EXPECT_EQ(nextRun.profile()->name, first.name);

    // This folder does not exist yet and holds no account: the sign-in has to create it and make a
    // profile with a new id.
    LocalAccountService elsewhere(accounts.path() / "other-device");
    elsewhere.outcome = LocalAccountService::Outcome::Normal;
    elsewhere.SignIn([](bool) {});
    platform::MainThread::Drain();
    ASSERT_TRUE(elsewhere.profile().has_value());
    EXPECT_NE(elsewhere.profile()->id, first.id);
}

TEST_F(LoginFixture, ADamagedAccountFileFailsTheSignInAndIsKeptAsItWas) {
    // The header is right, but the id has 2 characters where 32 are needed and the name is
    // missing.
    const std::string damaged = "tuskara-account 1\nid=12\n";
    const auto file = accounts.Write("account.txt", damaged);
    // Starts as true, so the test passes only on an actual answer of false and not when no answer
    // comes.
    bool answered = true;
    service->SignIn([&](bool success) { answered = success; });
    platform::MainThread::Drain();
    EXPECT_FALSE(answered);
    // The bytes must be unchanged: a new profile written over a file that cannot be read would
    // destroy what is left of the old account.
    EXPECT_EQ(platform::AtomicFile::ReadAll(file).bytes, damaged);
}

TEST(AccountProfile, ReadsBackWhatItWritesAndRefusesAnythingElse) {
    const platform::AccountProfile made = platform::AccountProfile::Create();
    const auto read = platform::AccountProfile::Parse(platform::AccountProfile::Write(made));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->id, made.id);
    EXPECT_EQ(read->name, made.name);

    const std::string id = "0123456789abcdef0123456789abcdef";
    // Each text breaks one rule: the header line, an id, a name, lowercase hex digits, exactly 32
    // of them (substr(1) leaves 31), a name that is not empty, no key twice, no unknown key, and
    // no line without a key.
    const std::vector<std::string> refused{"other-format 1\nid=" + id + "\nname=A\n",
                                           "tuskara-account 1\nname=A\n",
                                           "tuskara-account 1\nid=" + id + "\n",
                                           "tuskara-account 1\nid=0123456789ABCDEF0123456789ABCDEF\nname=A\n",
                                           "tuskara-account 1\nid=" + id.substr(1) + "\nname=A\n",
                                           "tuskara-account 1\nid=" + id + "\nname=\n",
                                           "tuskara-account 1\nid=" + id + "\nname=A\nname=B\n",
                                           "tuskara-account 1\nid=" + id + "\nname=A\npassword=x\n",
                                           "tuskara-account 1\nid=" + id + "\nname=A\ngarbage\n"};
    for (const std::string& text : refused) {
        EXPECT_FALSE(platform::AccountProfile::Parse(text).has_value()) << text;
    }
    // The same id and name in the right form are accepted, so the refusals above come from the
    // detail changed in each text.
    EXPECT_TRUE(platform::AccountProfile::Parse("tuskara-account 1\nid=" + id + "\nname=A\n").has_value());
}

}  // namespace

namespace {

// The button must have a child named "label" that carries a Text; neither lookup is checked before
// it is used.
std::string Label(const platform::Button* button) {
    return button->transform().Find("label")->gameObject().GetComponent<platform::Text>()->text;
}

// Every text of the sign-in, its question box included, is the chosen language's.
TEST_F(LoginFixture, TheChoiceAndTheGuestQuestionSpeakTheChosenLanguage) {
    LocalizationScope texts({
        {"English",
         {{"login_google", "Google Play"},
          {"login_guest", "Guest"},
          {"login_guest_msg", "Your park may be lost. Go on?"},
          {"box_yes", "YES"},
          {"box_no", "NO"}}},
        {"Korean",
         {{"login_google", "구글 플레이"},
          {"login_guest", "게스트"},
          {"login_guest_msg", "데이터가 사라질 수 있어요. 계속할까요?"},
          {"box_yes", "예"},
          {"box_no", "아니요"}}},
    });
    const struct {
        const char* language;
        std::vector<std::string> shown;  // google, guest, question, yes, no
    } cases[] = {
        {"English", {"Google Play", "Guest", "Your park may be lost. Go on?", "YES", "NO"}},
        {"Korean", {"구글 플레이", "게스트", "데이터가 사라질 수 있어요. 계속할까요?", "예", "아니요"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The screen was created in SetUp, before these texts were loaded, so the expected labels
        // appear only if they are refreshed after this call.
        platform::Localization::SetCurrentLanguage(c.language);
        Login().RequestChoice();
        screen->guestBtn->Click();
        ASSERT_TRUE(BoxShown());
        const auto& box = *screens.messageBoxYesNo;
        // The order has to match `shown`: google, guest, question, yes, no.
        EXPECT_EQ((std::vector<std::string>{Label(screen->googleBtn), Label(screen->guestBtn), box._mainText->text,
                                            Label(box._yesBtn), Label(box._noBtn)}),
                  c.shown);
        // Answering No closes the box and signs nobody in, so the next language can ask the same
        // question again.
        box._noBtn->Click();
    }
}

}  // namespace
