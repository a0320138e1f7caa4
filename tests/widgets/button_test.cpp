/*
 * Clicks buttons from code and checks when listeners hear it and what a copied button takes along.
 */
#include <gtest/gtest.h>

#include "platform/widgets/Button.h"
#include "widgets/WidgetFixture.h"

namespace {

using platform::Button;
using platform::Unit;
using ButtonTest = widgettest::WidgetFixture;

TEST_F(ButtonTest, AClickReachesListenersOnlyWhileInteractableAndActive) {
    Button& button = Make<Button>();
    int clicks = 0;
    auto listening = button.onClick().Subscribe([&](const Unit&) { ++clicks; });

    button.Click();
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    button.Click();
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    // The button is interactable again here, so the inactive object alone has to stop the click.
    button.gameObject().SetActive(false);
    button.Click();
    EXPECT_EQ(clicks, 1);
    button.gameObject().SetActive(true);
    button.Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ACopyTakesTheSettingsButNotTheListeners) {
    Button& original = Make<Button>("template");
    original.interactable = false;
    int clicks = 0;
    auto listening = original.onClick().Subscribe([&](const Unit&) { ++clicks; });

    Button* copy = engine.Instantiate(original.gameObject()).GetComponent<Button>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->interactable);
    // The copy took over interactable = false. It is switched on first, since a disabled button
    // would stay silent anyway and the zero would prove nothing.
    copy->interactable = true;
    copy->Click();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
