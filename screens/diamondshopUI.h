#pragma once

#include "platform/widgets/Button.h"
#include "ui/InfiniteGridScrollView.h"
#include "ui/UIBase.h"

// The diamond upgrades "diamondshop": every permanent upgrade but the reserved one, three across, each
// with its level and the price of the next.
class diamondshopUI : public UIBase {
public:
    static constexpr const char* kName = "diamondshop";
    static constexpr int kCellSize = 250;
    static constexpr int kAcross = 3;
    static constexpr int kReservedKey = 2;  // a placeholder upgrade that is never offered

    Velkor::UI::ScrollView::InfiniteGridScrollView* scrollView = nullptr;
    platform::Button* closeBtn = nullptr;

    void Init() override;
    void AfterShow() override;
    void Refresh() override;
};
