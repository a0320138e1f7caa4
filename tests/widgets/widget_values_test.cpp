/*
 * Checks the value rules of single widgets without an engine or fixture: what a setter clamps or
 * cuts, which changes reach a subscriber, and which points a rectangle contains. The first and
 * third tests run a table of inputs, with a new widget for each row.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/widgets/Picture.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"

namespace {

TEST(PictureTest, FillAmountIsKeptWithinZeroAndOne) {
    struct Case {
        float set;
        float kept;
    };
    // NaN needs its own row because it fails every ordered comparison, so a plain clamp would let
    // it through.
    for (const Case& c : {Case{-0.5f, 0.f}, Case{0.3f, 0.3f}, Case{2.f, 1.f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.f}}) {
        platform::Picture picture;
        picture.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(picture.fillAmount(), c.kept) << c.set;
    }
}

TEST(SliderTest, ChangesAreAnnouncedIncludingACutByANewMaximum) {
    platform::Slider slider;
    slider.SetMaxValue(10.f);
    std::vector<float> heard;
    auto watch = slider.onValueChanged().SkipFirst().Subscribe([&](float v) { heard.push_back(v); });
    slider.SetValue(6.f);
    slider.SetValue(6.f);
    slider.SetValue(50.f);
    slider.SetMaxValue(4.f);
    // The repeated 6 is announced once, 50 is cut to the maximum of 10, and lowering the maximum
    // to 4 pulls the value from 10 down to 4.
    EXPECT_EQ(heard, (std::vector<float>{6.f, 10.f, 4.f}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.f);
}

TEST(TextInputTest, TheCharacterLimitCountsCharactersNotBytes) {
    struct Case {
        int limit;
        std::string typed;
        std::string kept;
    };
    // Each Hangul syllable takes three bytes in UTF-8, so a limit of 2 keeps six bytes here. A
    // limit of 0 means no limit.
    for (const Case& c : {Case{3, "abcdef", "abc"}, Case{2, "가나다라", "가나"}, Case{2, "a가", "a가"},
                          Case{0, "unlimited name", "unlimited name"}}) {
        platform::TextInput input;
        input.characterLimit = c.limit;
        input.SetText(c.typed);
        EXPECT_EQ(input.text(), c.kept) << c.typed;
    }
}

TEST(TextInputTest, EndingAnEditAnnouncesTheText) {
    platform::TextInput input;
    std::vector<std::string> heard;
    auto watch = input.onEndEdit().Subscribe([&](const std::string& text) { heard.push_back(text); });
    input.SetText("Momo");
    input.EndEdit();
    EXPECT_EQ(heard, std::vector<std::string>{"Momo"});
}

TEST(RectTest, ATapOnASharedEdgeBelongsToOneRectangleOnly) {
    const platform::Rect left{0.f, 0.f, 100.f, 50.f};
    const platform::Rect right{100.f, 0.f, 100.f, 50.f};
    EXPECT_TRUE(left.Contains(0.f, 0.f));
    // The left rectangle runs from x = 0 up to, but not including, 100, and its edge at y = 50 is
    // left out in the same way.
    EXPECT_FALSE(left.Contains(100.f, 10.f));
    EXPECT_TRUE(right.Contains(100.f, 10.f));
    EXPECT_FALSE(left.Contains(50.f, 50.f));
}

}  // namespace
