/*
 * Drives the screen registry through shows, hides and back presses and checks visibility, hook
 * order and the navigation history. A show or hide made with history leaves an entry that a back
 * press undoes, newest first; back button handlers run once no entry is left. Immediate changes
 * finish within the call, while animated ones need engine time to reach their end state. The
 * registry finds elements by name and category together, and stops finding them once they are
 * destroyed or their scene is unloaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "ui/ScreenFixture.h"

namespace {

using platform::UIElement;
using uitest::ScreenFixture;
using Strings = std::vector<std::string>;

TEST_F(ScreenFixture, BackUndoesHistoryEntriesInReverseOrderThenRunsTheHandlers) {
    auto& shop = AddScreen("shop");
    auto& detail = AddScreen("shopdetail");
    auto& hud = AddScreen("main");
    int handlerRuns = 0;
    auto handler = Registry().AddBackButtonHandler([&] { ++handlerRuns; });

    // The third argument asks for a history entry and the fourth skips the animation. The main
    // screen is shown without history, so only shop and shopdetail can be undone.
    Registry().ShowUiElement("main", "SceneMain", false, true);
    Registry().ShowUiElement("shop", "SceneMain", true, true);
    Registry().ShowUiElement("shopdetail", "SceneMain", true, true);

    Registry().BackButtonEvent();
    EXPECT_FALSE(Visible(detail));
    EXPECT_TRUE(Visible(shop));
    Registry().BackButtonEvent();
    EXPECT_FALSE(Visible(shop));
    EXPECT_TRUE(Visible(hud)) << "a screen shown without history is not the back key's to close";
    EXPECT_EQ(handlerRuns, 0);

    // Both entries are used up by now, so this third press is the first to reach the handler.
    Registry().BackButtonEvent();
    EXPECT_EQ(handlerRuns, 1);
    EXPECT_TRUE(Visible(hud));
}

TEST_F(ScreenFixture, AScreenOpenedWhileAnotherShowsIsClosedFirst) {
    auto& shop = AddScreen("shop");
    auto& sale = AddScreen("sale");
    // Opens sale from inside shop's own show. Shop's entry must still lie below sale's in the
    // history, or the back press would close shop and leave sale standing.
    auto opensSale = shop._uiElement->shown().Subscribe(
        [](const platform::Unit&) { Registry().ShowUiElement("sale", "SceneMain", true, true); });
    Registry().ShowUiElement("shop", "SceneMain", true, true);
    ASSERT_TRUE(Visible(sale));
    Registry().BackButtonEvent();
    EXPECT_FALSE(Visible(sale));
    EXPECT_TRUE(Visible(shop));
}

TEST_F(ScreenFixture, AHideWithHistoryIsUndoneByShowingAgain) {
    auto& hud = AddScreen("main");
    Registry().ShowUiElement("main", "SceneMain", false, true);
    // A hide with history is undone by a show, and that undo must not add an entry of its own: the
    // count is back at 0 afterwards.
    Registry().HideUiElement("main", "SceneMain", true, true);
    EXPECT_FALSE(Visible(hud));
    Registry().BackButtonEvent();
    EXPECT_TRUE(Visible(hud));
    EXPECT_EQ(Registry().navigationHistoryCount(), 0u);
}

TEST_F(ScreenFixture, ShowReachesEveryElementOfThatNameAndCategoryOnly) {
    auto& first = AddScreen("login", "SceneMain");
    auto& second = AddScreen("login", "SceneMain");
    auto& otherCategory = AddScreen("login", "SceneStart");
    Registry().ShowUiElement("login", "SceneMain", false, true);
    EXPECT_TRUE(Visible(first));
    EXPECT_TRUE(Visible(second));
    EXPECT_FALSE(Visible(otherCategory));
    // The order counts here: elements come back in the order they were added.
    EXPECT_EQ(Registry().GetUiElements("login", "SceneMain"),
              (std::vector<UIElement*>{first._uiElement, second._uiElement}));
}

TEST_F(ScreenFixture, AnimatedShowAndHideTakeAQuarterSecondWithTheHooksInOrder) {
    auto& shop = AddScreen("shop");
    UIElement& element = *shop._uiElement;
    EXPECT_EQ(element.state(), UIElement::State::Hidden);

    Registry().ShowUiElement("shop", "SceneMain", false, false);
    EXPECT_EQ(calls, Strings{"BeforeShow"});
    EXPECT_EQ(element.state(), UIElement::State::Showing);
    // 0.2 of the 0.25 seconds are over, so the element is more than half visible but not yet
    // Shown. The next 0.1 takes it past the end.
    engine.Run(0.2);
    EXPECT_EQ(element.state(), UIElement::State::Showing);
    EXPECT_GT(element.visibility(), 0.5f);
    engine.Run(0.1);
    EXPECT_EQ(element.state(), UIElement::State::Shown);
    EXPECT_EQ(calls, (Strings{"BeforeShow", "AfterShow"}));

    Registry().HideUiElement("shop", "SceneMain", false, false);
    EXPECT_EQ(calls.back(), "Hide");
    // isVisible turns false as soon as the hide begins, while visibility, the drawn amount, is
    // still 1 because no frame has run.
    EXPECT_FALSE(element.isVisible());
    EXPECT_FLOAT_EQ(element.visibility(), 1.f);
    engine.Run(0.3);
    EXPECT_EQ(element.state(), UIElement::State::Hidden);
    EXPECT_FLOAT_EQ(element.visibility(), 0.f);
}

TEST_F(ScreenFixture, AShowDuringAHideTurnsBackAndAShowOfAShownScreenSendsNothing) {
    auto& shop = AddScreen("shop");
    Registry().ShowUiElement("shop", "SceneMain", false, true);
    EXPECT_EQ(calls, (Strings{"BeforeShow", "AfterShow"}));
    // Already shown, so no hook may run a second time.
    Registry().ShowUiElement("shop", "SceneMain", false, true);
    EXPECT_EQ(calls.size(), 2u);

    Registry().HideUiElement("shop", "SceneMain", false, false);
    // Only 0.1 seconds into the hide, so the element is still on its way out when the next show
    // turns it round. That show runs both of its hooks again, and the 0.3 seconds are enough to
    // finish it.
    engine.Run(0.1);
    Registry().ShowUiElement("shop", "SceneMain", false, false);
    engine.Run(0.3);
    EXPECT_EQ(calls, (Strings{"BeforeShow", "AfterShow", "Hide", "BeforeShow", "AfterShow"}));
    EXPECT_EQ(shop._uiElement->state(), UIElement::State::Shown);
}

TEST_F(ScreenFixture, ElementsOfAnUnloadedSceneLeaveTheRegistry) {
    // The object is created in the scene handed to the callback, which ties its life to that
    // scene; loading SceneB then takes the popup out of the registry.
    engine.scenes().RegisterScene("SceneA", [&](platform::Scene& scene) {
        auto& object = engine.CreateGameObject("popup", nullptr, &scene);
        auto& element = object.AddComponent<UIElement>();
        element.elementName = "popup";
        element.elementCategory = "SceneMain";
        object.AddComponent<UIBase>();
    });
    engine.scenes().RegisterScene("SceneB", [](platform::Scene&) {});
    engine.scenes().LoadScene("SceneA");
    engine.FindObjectOfType<UIBase>()->Init();
    ASSERT_EQ(Registry().GetUiElements("popup", "SceneMain").size(), 1u);

    engine.scenes().LoadScene("SceneB");
    EXPECT_TRUE(Registry().GetUiElements("popup", "SceneMain").empty());
    // Asks for a history entry although no element matches.
    Registry().ShowUiElement("popup", "SceneMain", true, false);
    EXPECT_EQ(Registry().navigationHistoryCount(), 0u) << "showing nothing must not take up a back press";
}

TEST_F(ScreenFixture, AnElementBeingDestroyedIsNoLongerFound) {
    auto& shop = AddScreen("shop");
    engine.Destroy(shop.gameObject());
    // Checked before the frame that completes the removal: an element waiting to be destroyed must
    // already be out of reach.
    EXPECT_TRUE(Registry().GetUiElements("shop", "SceneMain").empty());
    engine.Step();
    EXPECT_TRUE(Registry().GetUiElements("shop", "SceneMain").empty());
}

TEST_F(ScreenFixture, ABackButtonHandlerEndsWithItsHandle) {
    int runs = 0;
    auto handler = Registry().AddBackButtonHandler([&] { ++runs; });
    Registry().BackButtonEvent();
    // After Dispose the second press finds no handler, so the count stays at 1.
    handler.Dispose();
    Registry().BackButtonEvent();
    EXPECT_EQ(runs, 1);
}

}  // namespace
