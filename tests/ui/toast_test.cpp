/*
 * Checks the timing and content of the message toast and the item toast, and the turning of the
 * loading spinner, on the standard set of screens. Toasts are raised through MessageBoxUtility and
 * time passes only through engine.Run, so each wait is chosen to land just before or just after an
 * expected change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/MessageBoxUtility.h"
#include "ui/ScreenFixture.h"

namespace {

using platform::Sprite;
using platform::UIElement;

// Fills in the picture name only and leaves the record's other fields at their defaults.
std::shared_ptr<ItemTable::Data> Item(const std::string& sprite) {
    auto item = std::make_shared<ItemTable::Data>();
    item->sprite = sprite;
    return item;
}

using ToastTest = uitest::StandardScreensFixture;

TEST_F(ToastTest, AToastShowsItsMessageWithoutHistoryAndHidesAfterItsTime) {
    MessageBoxUtility::ShowToastMessage("upgrade_success_msg");
    EXPECT_EQ(screens.toast->text->text, "upgrade_success_msg");
    EXPECT_TRUE(Visible(*screens.toast));
    EXPECT_EQ(Registry().navigationHistoryCount(), 0u);

    // A quarter second to appear plus 1.9 of showing: still up at 2.15 seconds, on its way out by
    // 2.35. The last 0.3 covers the quarter second of hiding.
    engine.Run(0.25 + 1.9);
    EXPECT_TRUE(Visible(*screens.toast));
    engine.Run(0.2);
    EXPECT_FALSE(Visible(*screens.toast));
    engine.Run(0.3);
    EXPECT_EQ(screens.toast->_uiElement->state(), UIElement::State::Hidden);
}

TEST_F(ToastTest, ANewMessageWhileTheToastIsUpGetsTheFullTime) {
    MessageBoxUtility::ShowToastMessage("first");
    engine.Run(0.25 + 1.5);
    MessageBoxUtility::ShowToastMessage("second");
    EXPECT_EQ(screens.toast->text->text, "second");
    // By now 3.65 seconds have passed since the first message, well beyond its own time, so only a
    // restarted clock keeps the toast up.
    engine.Run(1.9);
    EXPECT_TRUE(Visible(*screens.toast));
    engine.Run(0.2);
    EXPECT_FALSE(Visible(*screens.toast));
}

TEST_F(ToastTest, ASecondItemToastReplacesPictureAndAmountAndShowsAgain) {
    ItemGetToastUI& toast = *screens.itemGetToast;
    const auto gold = Item("icon_gold");
    MessageBoxUtility::ShowItemGetToastMessage(gold, "1.5 A");
    engine.Run(0.3);
    EXPECT_EQ(toast.itemimg->sprite, (Sprite{"icon_gold", ItemGetToastUI::kItemBundle}));
    EXPECT_EQ(toast.itemcount->text, "1.5 A");
    EXPECT_EQ(sound->lastPlayed, "Itemget");
    EXPECT_EQ(Registry().navigationHistoryCount(), 0u);

    // Cleared so that the later check can pass only if the sound is played anew.
    sound->lastPlayed.clear();
    engine.Run(1.5);
    MessageBoxUtility::ShowItemGetToastMessage(Item("icon_diamond"), "30");
    engine.Run(0.3);
    EXPECT_EQ(toast.itemimg->sprite.name, "icon_diamond");
    EXPECT_EQ(toast.itemcount->text, "30");
    EXPECT_EQ(sound->lastPlayed, "Itemget") << "the toast shows again from the start";
    // 1.8 seconds into the second toast but 3.6 after the first, whose time would have run out.
    engine.Run(1.5);
    EXPECT_TRUE(Visible(toast)) << "the second toast has its own full time";

    // Passes the very record the toast already holds; the amount must change even though the item
    // does not.
    MessageBoxUtility::ShowItemGetToastMessage(toast.item.Value(), "31");
    EXPECT_EQ(toast.itemcount->text, "31") << "the same record is drawn again";
}

TEST_F(ToastTest, AnItemToastWithoutAnItemShowsNoPicture) {
    MessageBoxUtility::ShowItemGetToastMessage(Item("icon_gold"), "1");
    // Follows a toast with a picture, so the old picture has to be cleared, not just left unset.
    MessageBoxUtility::ShowItemGetToastMessage(nullptr, "2");
    EXPECT_TRUE(screens.itemGetToast->itemimg->sprite.empty());
    EXPECT_EQ(screens.itemGetToast->itemcount->text, "2");
}

using LoadingTest = uitest::StandardScreensFixture;

TEST_F(LoadingTest, TheSpinnerTurnsByItsSpeedTimesTheFrameTimeAndStaysWithinOneTurn) {
    LoadingUI& loading = *screens.loading;
    const float frame = 1.f / 60.f;
    engine.Step();
    const float start = loading.rectComponent->rotation;
    // One frame at 200 degrees a second turns it by about 3.33 degrees.
    EXPECT_NEAR(start, 200.f * frame, 1e-3f);

    loading.rotateSpeed = 90.f;
    for (int i = 0; i < 3; ++i) engine.Step();
    // Three frames at 90 degrees a second add 4.5 degrees to the start value.
    EXPECT_NEAR(loading.rectComponent->rotation, start + 3 * 90.f * frame, 1e-3f);

    loading.rotateSpeed = 200.f;
    loading.rectComponent->rotation = 0.f;
    engine.Run(2.0);
    // Two seconds at 200 make 400 degrees, which wraps to 400 - 360 = 40.
    EXPECT_NEAR(loading.rectComponent->rotation, 40.f, 1e-2f);
}

}  // namespace
