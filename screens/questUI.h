#pragma once

#include <array>

#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "ui/InfiniteScrollView.h"
#include "ui/UIBase.h"

// The quests "quest" in two tabs: the daily quests, and the accumulated ones, of which each kind shows only
// its next step not yet collected.
class questUI : public UIBase {
public:
    static constexpr const char* kName = "quest";

    Velkor::UI::ScrollView::InfiniteScrollView* scrollView = nullptr;
    std::array<platform::Toggle*, 2> tabs{};  // the daily tab, then the accumulated tab
    platform::Button* closeBtn = nullptr;

    void Init() override;
    // Brings the counters that are only read on opening up to date, then lists the quests.
    void AfterShow() override;
    // Lists the quests of the tab that is on.
    void Refresh() override;

private:
    void ListDaily();
    void ListAccumulated();
};
