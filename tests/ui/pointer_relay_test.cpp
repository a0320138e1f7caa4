#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/OnDragAction.h"
#include "ui/ScreenFixture.h"

namespace {

using platform::PointerEvent;
using uitest::ScreenFixture;

TEST(OnClickActionTest, HandlersHearTheirEventsAndIsDownSpansDownToUp) {
    platform::OnClickAction relay;
    std::vector<std::string> heard;
    relay.OnPointerDown({});  // no handlers set: nothing to call
    relay.OnPointerUp({});
    relay.OnPointerClick({});
    EXPECT_FALSE(relay.isDown);

    relay.OnClickDownEventHandler = [&](const PointerEvent& e) { heard.push_back("down " + std::to_string(static_cast<int>(e.x))); };
    relay.OnClickUpEventHandler = [&](const PointerEvent&) { heard.push_back("up"); };
    relay.OnClickEventHandler = [&](const PointerEvent&) { heard.push_back("click"); };
    relay.OnPointerDown({12.f, 5.f});
    EXPECT_TRUE(relay.isDown);
    relay.OnPointerUp({});
    EXPECT_FALSE(relay.isDown);
    relay.OnPointerClick({});
    EXPECT_EQ(heard, (std::vector<std::string>{"down 12", "up", "click"}));
}

TEST(OnDragActionTest, HandlersHearTheDragAndIsDownSpansStartToEnd) {
    OnDragAction relay;
    float moved = 0.f;
    // Arrives before any handler is set and before the drag begins; it must pass quietly and add
    // nothing to moved.
    relay.OnDrag({});
    relay.OnDragEventHandler = [&](const PointerEvent& e) { moved += e.deltaX; };
    relay.OnBeginDrag({});
    EXPECT_TRUE(relay.isDown);
    // The third value is deltaX, so the two moves add up to 3 + 4 = 7.
    relay.OnDrag({0.f, 0.f, 3.f, 0.f});
    relay.OnDrag({0.f, 0.f, 4.f, 0.f});
    relay.OnEndDrag({});
    EXPECT_FALSE(relay.isDown);
    EXPECT_FLOAT_EQ(moved, 7.f);
}

TEST_F(ScreenFixture, TheBackgroundTapKeepsAHandlerAlreadyOnTheLayout) {
    platform::GameObject& object = engine.CreateGameObject("shop", &canvas.transform());
    auto& element = object.AddComponent<platform::UIElement>();
    element.elementName = "shop";
    element.elementCategory = "SceneMain";
    auto& layout = engine.CreateGameObject("layout", &object.transform()).AddComponent<platform::OnClickAction>();
    int earlier = 0;
    layout.OnClickEventHandler = [&](const PointerEvent&) { ++earlier; };
    auto& screen = object.AddComponent<UIBase>();
    screen.Init();
    EXPECT_EQ(screen._overlay, &layout);

    Registry().ShowUiElement("shop", "SceneMain", true, true);
    layout.OnPointerClick({});
    EXPECT_EQ(earlier, 1);
    EXPECT_FALSE(element.isVisible());
}

}  // namespace
