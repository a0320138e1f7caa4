/*
 * Checks how toggles that share a group act on one another: turning one on turns the rest off, and
 * a click cannot clear the last one unless the group allows it. Every test starts with a new
 * fixture of one group and three toggles joined to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "widgets/WidgetFixture.h"

namespace {

using platform::Toggle;
using platform::ToggleGroup;

struct ToggleGroupTest : widgettest::WidgetFixture {
    // The group has to stay declared above the toggles: members are initialised in order, and Join
    // hands out its address.
    ToggleGroup& group = Make<ToggleGroup>("group");
    Toggle& korean = Join("Korean");
    Toggle& english = Join("English");
    Toggle& russian = Join("Russian");

    Toggle& Join(const char* name) {
        Toggle& toggle = Make<Toggle>(name);
        toggle.SetGroup(&group);
        return toggle;
    }
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffBeforeItIsAnnounced) {
    korean.SetIsOn(true);
    std::vector<bool> koreanHeard;
    auto koreanWatch = korean.isOn().SkipFirst().Subscribe([&](bool on) { koreanHeard.push_back(on); });
    std::vector<Toggle*> onWhenEnglishTurnedOn;
    auto englishWatch = english.isOn().SkipFirst().Subscribe([&](bool on) {
        // Reads the group from inside the announcement, so a list of english alone proves korean
        // was already off by then.
        if (on) onWhenEnglishTurnedOn = group.ActiveToggles();
    });

    english.Click();
    EXPECT_TRUE(english.isOn().Value());
    EXPECT_FALSE(korean.isOn().Value());
    EXPECT_FALSE(russian.isOn().Value());
    EXPECT_EQ(koreanHeard, std::vector<bool>{false});
    EXPECT_EQ(onWhenEnglishTurnedOn, std::vector<Toggle*>{&english});
}

TEST_F(ToggleGroupTest, ThePlayerCannotPressTheOnlyOneOnBackOffUnlessTheGroupAllowsIt) {
    english.Click();
    // The second click is the one refused, as it would leave none on.
    english.Click();
    EXPECT_TRUE(english.isOn().Value());
    group.allowSwitchOff = true;
    english.Click();
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ToggleGroupTest, CodeCanSwitchAllOffAndAGroupStartsWithNoneOn) {
    EXPECT_TRUE(group.ActiveToggles().empty());
    russian.SetIsOn(true);
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ToggleGroupTest, ADestroyedToggleLeavesTheGroupAndADestroyedGroupLeavesItsToggles) {
    engine.Destroy(russian.gameObject());
    engine.Step();
    EXPECT_EQ(group.toggles(), (std::vector<Toggle*>{&korean, &english}));

    engine.Destroy(group.gameObject());
    engine.Step();
    EXPECT_EQ(korean.group(), nullptr);
    korean.SetIsOn(true);
    english.SetIsOn(true);
    // Had the two still been grouped, turning english on would have turned korean off.
    EXPECT_TRUE(korean.isOn().Value()) << "without a group the toggles are independent";
}

}  // namespace
