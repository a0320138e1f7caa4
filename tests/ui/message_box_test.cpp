/*
 * Checks the OK and yes/no boxes from the call that shows them to the click, back key or
 * background tap that closes them. Each test shows a message through MessageBoxUtility, then
 * presses the box's own widgets and looks at visibility, callbacks and the registry's history. The
 * two boxes order their work differently: OK closes before its callback, while yes runs its
 * callback first. This decides what happens to a screen opened from inside a callback. The last
 * test uses the bare fixture, where no boxes exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenFixture.h"

namespace {

using uitest::ScreenFixture;
using uitest::StandardScreensFixture;

using MessageBoxTest = StandardScreensFixture;

TEST_F(MessageBoxTest, TheOkBoxClosesBeforeItsCallbackRunsAndAnswersOnce) {
    int runs = 0;
    bool boxOpenDuringCallback = true;
    MessageBoxUtility::ShowMessage_OK("goods_shortage_msg", [&] {
        // Visibility is sampled inside the callback, since after the click the box is closed
        // whichever came first.
        ++runs;
        boxOpenDuringCallback = Visible(*screens.messageBoxOk);
    });
    EXPECT_TRUE(Visible(*screens.messageBoxOk));
    EXPECT_EQ(screens.messageBoxOk->_mainText->text, "goods_shortage_msg");
    EXPECT_EQ(sound->lastPlayed, "Error");

    screens.messageBoxOk->_okBtn->Click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(boxOpenDuringCallback);
    // The button is clicked directly even though its box is closed, which shows that the first
    // answer used up the callback.
    screens.messageBoxOk->_okBtn->Click();
    EXPECT_EQ(runs, 1);
}

// The box has already closed when the callback opens the shop, so closing cannot take the shop
// with it. The back event afterwards closes the shop, which shows that it did enter the history.
TEST_F(MessageBoxTest, AScreenOpenedWithHistoryByAnOkCallbackStaysOpen) {
    auto& shop = AddScreen("shop");
    MessageBoxUtility::ShowMessage_OK("save_fail", [] { Registry().ShowUiElement("shop", "SceneMain", true, true); });
    screens.messageBoxOk->_okBtn->Click();
    EXPECT_TRUE(Visible(shop));
    EXPECT_FALSE(Visible(*screens.messageBoxOk));
    Registry().BackButtonEvent();
    EXPECT_FALSE(Visible(shop));
}

// The reverse of the OK box: the callback opens the shop on top while the box is still open, and
// the back event that follows closes the topmost screen. That is the shop, so the question stays
// visible. A yes callback that opens a screen with history has to reckon with this order.
TEST_F(MessageBoxTest, AYesCallbackRunsWhileTheBoxIsOpenSoItsScreenIsClosedByTheBackEventAfterIt) {
    auto& shop = AddScreen("shop");
    bool boxOpenDuringCallback = false;
    MessageBoxUtility::ShowMessage_YESNO("save_msg", [&] {
        boxOpenDuringCallback = Visible(*screens.messageBoxYesNo);
        Registry().ShowUiElement("shop", "SceneMain", true, true);
    });
    EXPECT_EQ(screens.messageBoxYesNo->_mainText->text, "save_msg");
    EXPECT_EQ(sound->lastPlayed, "") << "the question box plays no sound";

    screens.messageBoxYesNo->_yesBtn->Click();
    EXPECT_TRUE(boxOpenDuringCallback);
    EXPECT_FALSE(Visible(shop));
    EXPECT_TRUE(Visible(*screens.messageBoxYesNo));
}

TEST_F(MessageBoxTest, EachAnswerRunsOnlyItsOwnCallbackAndClosesTheBox) {
    struct Case {
        const char* answer;
        bool pressYes;
        std::vector<std::string> expected;
    };
    // Both cases use the same box, so the second also shows that nothing is left over from the
    // first answer.
    for (const Case& c : {Case{"yes", true, {"yes"}}, Case{"no", false, {"no"}}}) {
        SCOPED_TRACE(c.answer);
        std::vector<std::string> ran;
        MessageBoxUtility::ShowMessage_YESNO("Exit_Msg", [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
        (c.pressYes ? screens.messageBoxYesNo->_yesBtn : screens.messageBoxYesNo->_noBtn)->Click();
        EXPECT_EQ(ran, c.expected);
        EXPECT_FALSE(Visible(*screens.messageBoxYesNo));
    }
}

TEST_F(MessageBoxTest, AnAnswerWithoutACallbackOnlyClosesTheBox) {
    MessageBoxUtility::ShowMessage_YESNO("load_msg");
    screens.messageBoxYesNo->_noBtn->Click();
    EXPECT_FALSE(Visible(*screens.messageBoxYesNo));
    MessageBoxUtility::ShowMessage_OK("auth_err", {});
    screens.messageBoxOk->_okBtn->Click();
    EXPECT_FALSE(Visible(*screens.messageBoxOk));
    // Closing must take each box off the history too; an entry left behind would use up a later
    // back key press.
    EXPECT_EQ(Registry().navigationHistoryCount(), 0u);
}

TEST_F(MessageBoxTest, ANewQuestionReplacesTheCallbacksEvenFromInsideAnAnswer) {
    std::vector<std::string> ran;
    // This callback is replaced before any click, so "old" must not turn up in the results.
    MessageBoxUtility::ShowMessage_YESNO("first", [&] { ran.push_back("old"); });
    // The answer goes on using what it holds after asking the next question, which replaces it in the box.
    const std::string longLabel(64, 's');
    MessageBoxUtility::ShowMessage_YESNO("second", [&ran, label = longLabel] {
        // Replaces the callback stored in the box while that callback is still running. The label
        // is read on the next line, so the running function and its captures must outlive the
        // replacement.
        MessageBoxUtility::ShowMessage_YESNO("third", [&] { ran.push_back("third"); });
        ran.push_back(label);
    });
    screens.messageBoxYesNo->_yesBtn->Click();
    EXPECT_EQ(ran, std::vector<std::string>{longLabel});
    EXPECT_EQ(screens.messageBoxYesNo->_mainText->text, "third");

    screens.messageBoxYesNo->_yesBtn->Click();
    EXPECT_EQ(ran, (std::vector<std::string>{longLabel, "third"}));
}

TEST_F(MessageBoxTest, TheBackKeyWithNothingOpenAsksToExitAndInsideTheDialogOnlyClosesIt) {
    int exitAsked = 0;
    bool quit = false;
    // The handler is meant for a back event with nothing open. The second event finds the question
    // open and only closes it, so exitAsked stays at 1 and the yes callback does not run.
    auto onBack = Registry().AddBackButtonHandler([&] {
        ++exitAsked;
        MessageBoxUtility::ShowMessage_YESNO("Exit_Msg", [&] { quit = true; });
    });

    Registry().BackButtonEvent();
    EXPECT_EQ(exitAsked, 1);
    EXPECT_TRUE(Visible(*screens.messageBoxYesNo));
    EXPECT_EQ(screens.messageBoxYesNo->_mainText->text, "Exit_Msg");

    Registry().BackButtonEvent();
    EXPECT_FALSE(Visible(*screens.messageBoxYesNo));
    EXPECT_EQ(exitAsked, 1);
    EXPECT_FALSE(quit);
}

TEST_F(MessageBoxTest, TappingTheBackgroundClosesADialogLikeTheBackKey) {
    auto& shop = AddScreen("shop");
    Registry().ShowUiElement("shop", "SceneMain", true, true);
    bool answered = false;
    // Both answers set the same flag, so a tap that counted as either yes or no would be noticed.
    MessageBoxUtility::ShowMessage_YESNO("save_msg", [&] { answered = true; }, [&] { answered = true; });

    screens.messageBoxYesNo->_overlay->OnPointerClick({});
    EXPECT_FALSE(Visible(*screens.messageBoxYesNo));
    EXPECT_TRUE(Visible(shop)) << "one tap closes one dialog";
    EXPECT_FALSE(answered);
}

// A background tap closes the box without an answer. If "quit" were kept, the later click could
// run it for a message that has nothing to do with it.
TEST_F(MessageBoxTest, AnOkBoxClosedWithoutItsButtonForgetsItsCallback) {
    std::vector<std::string> ran;
    MessageBoxUtility::ShowMessage_OK("save_success", [&] { ran.push_back("quit"); });
    screens.messageBoxOk->_overlay->OnPointerClick({});
    EXPECT_FALSE(Visible(*screens.messageBoxOk));

    MessageBoxUtility::ShowMessage_OK("goods_shortage_msg", [&] { ran.push_back("shortage"); });
    screens.messageBoxOk->_okBtn->Click();
    EXPECT_EQ(ran, std::vector<std::string>{"shortage"});
}

// The second message arrives while the first is still open. It takes over both text and callback,
// and one click is enough to close the box although it was shown twice.
TEST_F(MessageBoxTest, ANewerOkMessageIsTheOneAnswered) {
    std::vector<std::string> ran;
    MessageBoxUtility::ShowMessage_OK("first", [&] { ran.push_back("first"); });
    MessageBoxUtility::ShowMessage_OK("second", [&] { ran.push_back("second"); });
    EXPECT_EQ(screens.messageBoxOk->_mainText->text, "second");
    screens.messageBoxOk->_okBtn->Click();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FALSE(Visible(*screens.messageBoxOk));
}

// A scene without the standard screens.
using MissingBoxTest = ScreenFixture;

// With no box to show, the calls must leave no trace: no callback, no sound and no history entry.
// The empty history matters most, because a stray entry would take the back event that should
// reach the handler.
TEST_F(MissingBoxTest, NothingIsShownNoCallbackRunsAndTheBackKeyStillWorks) {
    bool called = false;
    MessageBoxUtility::ShowMessage_OK("goods_shortage_msg", [&] { called = true; });
    MessageBoxUtility::ShowMessage_YESNO("Exit_Msg", [&] { called = true; }, [&] { called = true; });
    MessageBoxUtility::ShowToastMessage("upgrade_success_msg");
    MessageBoxUtility::ShowItemGetToastMessage(nullptr, "1");
    EXPECT_FALSE(called);
    EXPECT_EQ(sound->lastPlayed, "");
    EXPECT_EQ(Registry().navigationHistoryCount(), 0u);

    int handlerRuns = 0;
    auto handler = Registry().AddBackButtonHandler([&] { ++handlerRuns; });
    Registry().BackButtonEvent();
    EXPECT_EQ(handlerRuns, 1);
}

}  // namespace
