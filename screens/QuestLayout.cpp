#include "screens/QuestLayout.h"

#include "platform/ui/RecyclingScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/ToggleGroup.h"
#include "screens/QuestCell.h"
#include "screens/ScreenFrame.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using ScreenParts::AddText;

constexpr Rect kList{30.f, 290.f, 660.f, 530.f};
constexpr float kRowHeight = 170.f;
// Index 0 is the daily tab and index 1 the accumulated one, here, in kTabTerms and in questUI's
// tabs, so the three must keep the same order.
constexpr Rect kTabs[2]{{40.f, 200.f, 310.f, 70.f}, {370.f, 200.f, 310.f, 70.f}};
constexpr const char* kTabTerms[2]{"quest_tab_daily", "quest_tab_acc"};

platform::GameObject& AddRow(platform::Engine& engine, platform::Transform& list) {
    platform::GameObject& row = ScreenFrame::MakeRowTemplate(engine, list, "QuestCell", {0.f, 0.f, kList.width, kRowHeight});
    auto& at = row.transform();
    ScreenFrame::AddPlate(engine, at, "bg", {4.f, 4.f, kList.width - 8.f, kRowHeight - 8.f});
    // Renaming this child, or changing its component type, leaves QuestCell's pointer null and
    // that part of the row undrawn. The same holds for "slider", "count", "reward", "checkimg" and
    // "getBtn"; "bg" and "icon" are decoration that QuestCell doesn't look up.
    AddText(engine, at, "title", {20.f, 10.f, 420.f, 80.f}).fontSize = 26;
    ScreenParts::MakeChild(engine, at, "slider", {20.f, 96.f, 420.f, 24.f}).AddComponent<platform::Slider>();
    AddText(engine, at, "count", {20.f, 124.f, 420.f, 36.f}).fontSize = 24;
    ScreenFrame::AddItemPicture(engine, at, "icon", {462.f, 22.f, 36.f, 36.f}, "diamond_icon");
    AddText(engine, at, "reward", {500.f, 16.f, 90.f, 48.f}).fontSize = 28;
    ScreenFrame::AddItemPicture(engine, at, "checkimg", {596.f, 14.f, 50.f, 50.f}, "check");
    ScreenFrame::AddTranslatedButton(engine, at, "getBtn", {462.f, 96.f, 184.f, 62.f}, "quest_get");
    // Added last, when the children its Init searches for are in place.
    row.AddComponent<QuestCell>();
    return row;
}

void AddTabs(platform::Engine& engine, platform::Transform& screen, questUI& quests) {
    // The group's rect spans both tabs: 310 + 20 + 310 = 640.
    auto& group = ScreenParts::MakeChild(engine, screen, "tabGroup", {40.f, 200.f, 640.f, 70.f})
                      .AddComponent<platform::ToggleGroup>();
    for (int i = 0; i < 2; ++i) {
        platform::GameObject& tab = ScreenParts::MakeChild(engine, group.transform(), "tabs", kTabs[i]);
        ScreenFrame::AddTranslated(engine, tab.transform(), "label", kTabs[i], kTabTerms[i], 30);
        auto& toggle = tab.AddComponent<platform::Toggle>();
        // Each toggle joins the group before its state is set, and just the first is switched on.
        toggle.SetGroup(&group);
        toggle.SetIsOn(i == 0);
        // Both objects share one name, so the index is what tells them apart.
        quests.tabs[static_cast<size_t>(i)] = &toggle;
    }
}

}  // namespace

questUI& QuestLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen = ScreenFrame::MakeDialog(engine, canvas, questUI::kName, ScreenFrame::kPanel);
    auto& quests = screen.AddComponent<questUI>();
    quests.closeBtn = &ScreenFrame::AddTitleAndClose(engine, screen.transform(), "quest_title");
    AddTabs(engine, screen.transform(), quests);
    platform::GameObject& list = ScreenParts::MakeChild(engine, screen.transform(), "scrollView", kList);
    list.AddComponent<platform::RecyclingListView>().rowTemplate = &AddRow(engine, list.transform());
    quests.scrollView = &list.AddComponent<Velkor::UI::ScrollView::InfiniteScrollView>();
    return quests;
}
