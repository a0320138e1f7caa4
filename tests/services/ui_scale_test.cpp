#include <gtest/gtest.h>

#include "platform/storage/StoredSettings.h"
#include "services/UiScale.h"
#include "support/TempDir.h"

namespace {

// Automatic: one at 1280 x 720 and 96 dpi, growing in quarter steps with the window or the display's
// density, whichever asks more, never below one.
TEST(UiScale, TheAutomaticScaleFollowsTheWindowsSizeOrTheDisplaysDensity) {
    struct Case {
        int width, height;
        float dpi, scale;
    };
    const Case cases[] = {
        {800, 600, 0.f, 1.f},     {1280, 720, 96.f, 1.f},   {1920, 1080, 0.f, 1.5f}, {3840, 2160, 96.f, 3.f},
        {1280, 720, 144.f, 1.5f}, {1920, 1080, 200.f, 2.f}, {2560, 1080, 0.f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.dpi));
        EXPECT_FLOAT_EQ(UiScale::Automatic(c.width, c.height, c.dpi), c.scale);
    }
}

// The options step through the choices and round again; the stored choice wins over the automatic one and
// is there at the next start.
TEST(UiScale, AChoiceIsStoredAndWinsOverTheAutomaticScale) {
    testsupport::TempDir folder;
    platform::StoredSettings::Open(folder.path());
    EXPECT_EQ(UiScale::Chosen(), 0.f) << "automatic until chosen";
    EXPECT_FLOAT_EQ(UiScale::ForWindow(1920, 1080, 0.f), 1.5f);
    float choice = 0.f;
    for (std::size_t i = 1; i < UiScale::kChoices.size(); ++i) {
        choice = UiScale::Next(choice);
        EXPECT_EQ(choice, UiScale::kChoices[i]);
    }
    EXPECT_EQ(UiScale::Next(choice), 0.f) << "after the largest comes automatic";
    UiScale::Choose(2.f);
    EXPECT_FLOAT_EQ(UiScale::ForWindow(1920, 1080, 0.f), 2.f);
    EXPECT_FLOAT_EQ(platform::StoredSettings::Open(folder.path()).GetFloat(UiScale::kSetting), 2.f);
    UiScale::Choose(0.f);
}

}  // namespace
