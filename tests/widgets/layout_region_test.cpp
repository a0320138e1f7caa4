#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/widgets/LayoutRegion.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/widgets/Placement.h"

namespace {

using platform::LayoutSpace;
using platform::Rect;

// The window's layout space: the chosen scale where the window holds 800 x 600 units at it, else the
// largest that does (a window smaller than that shrinks below 1 rather than cutting anything off).
TEST(LayoutSpace, TheChosenScaleIsLoweredWhereTheWindowCouldNotHoldTheSmallestLayout) {
    struct Case {
        int width, height;
        float chosen, scale;
    };
    const Case cases[] = {
        {1280, 720, 1.f, 1.f},    {1280, 720, 2.f, 1.2f},   {800, 600, 2.f, 1.f},  {3840, 2160, 2.f, 2.f},
        {3840, 2160, 4.f, 3.6f},  {1920, 1080, 1.5f, 1.5f}, {540, 960, 1.f, 0.675f}, {0, 0, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.chosen));
        const LayoutSpace space = LayoutSpace::ForWindow(c.width, c.height, c.chosen);
        EXPECT_FLOAT_EQ(space.scale, c.scale);
        if (c.width > 0) {
            EXPECT_FLOAT_EQ(space.width * space.scale, static_cast<float>(c.width));
            EXPECT_GE(space.width, LayoutSpace::kMinWidth - 1e-3f);
            EXPECT_GE(space.height, LayoutSpace::kMinHeight - 1e-3f);
        }
    }
}

// A region pins its design point to its anchor, a design unit `unit` layout units wide; its widgets, and
// theirs, are placed by it; a widget under no region is in plain layout units.
TEST(LayoutRegion, PinsItsDesignPointToItsAnchorForEveryWidgetBeneathIt) {
    platform::Engine engine;
    auto& screen = engine.CreateGameObject("screen");
    auto& region = screen.AddComponent<platform::LayoutRegion>();
    region.anchorX = 1.f;
    region.anchorY = 0.5f;
    region.pinX = 700.f;
    region.pinY = 300.f;
    region.unit = 0.5f;
    auto& button = engine.CreateGameObject("button", &screen.transform());
    auto& label = engine.CreateGameObject("label", &button.transform());
    auto& loose = engine.CreateGameObject("loose");
    const LayoutSpace space{960.f, 540.f, 2.f};  // a 1920 x 1080 window at scale 2

    const platform::Placement placed = platform::Placement::Of(label, space);
    EXPECT_FLOAT_EQ(placed.scale, 1.f);
    EXPECT_FLOAT_EQ(placed.ToWindowX(700.f), 1920.f) << "the pin stands on the window's right edge";
    EXPECT_FLOAT_EQ(placed.ToWindowY(300.f), 540.f) << "and halfway down";
    EXPECT_FLOAT_EQ(placed.ToWindowX(600.f), 1820.f);
    const Rect round = placed.ToDesign(placed.ToWindow({10.f, 20.f, 30.f, 40.f}));
    EXPECT_FLOAT_EQ(round.x, 10.f);
    EXPECT_FLOAT_EQ(round.height, 40.f);

    const platform::Placement plain = platform::Placement::Of(loose, space);
    EXPECT_FLOAT_EQ(plain.ToWindowX(100.f), 200.f);
    EXPECT_FLOAT_EQ(plain.ToWindowY(0.f), 0.f);

    const Rect between = platform::Placement::Between({600.f, 280.f, 40.f, 40.f}, button, loose, space);
    EXPECT_FLOAT_EQ(between.x, 910.f) << "the same place in the other region's units";
    EXPECT_FLOAT_EQ(between.y, 260.f);
    EXPECT_FLOAT_EQ(between.width, 20.f);
}

}  // namespace
