#pragma once

#include "platform/widgets/Button.h"
#include "ui/InfiniteGridScrollView.h"
#include "ui/UIBase.h"

// The shop list "shop": a grid of the diamond packs still on offer, three across.
class shopUI : public UIBase {
public:
    static constexpr const char* kName = "shop";
    static constexpr int kCellSize = 235;
    static constexpr int kAcross = 3;

    Velkor::UI::ScrollView::InfiniteGridScrollView* scrollView = nullptr;
    platform::Button* closeBtn = nullptr;

    void Init() override;
    void AfterShow() override;
    // The packs of the diamond tab that are listed and not yet taken, in table order.
    void Refresh() override;
};
