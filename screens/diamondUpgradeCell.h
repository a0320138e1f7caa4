#pragma once

#include <cstdint>
#include <memory>

#include "economy/ParkPurchases.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "tables/DiamondShopTable.h"
#include "ui/IScrollViewItem.h"

// One cell of the diamond upgrades: the upgrade's name and level, what the next level does, its picture
// and the button that buys the next level for its price in diamonds. Its widgets are the children named
// after its fields, found at Init.
class diamondUpgradeCell : public platform::CopyableBehaviour<diamondUpgradeCell>,
                           public Velkor::UI::ScrollView::IScrollViewItem {
public:
    static constexpr int32_t LEVELMAX = ParkPurchases::kMaxDiamondUpgradeLevel;

    platform::ReactiveProperty<std::shared_ptr<DiamondShopTable::Data>> data;
    platform::Text* name = nullptr;
    platform::Text* desc = nullptr;
    platform::Picture* skillimg = nullptr;
    platform::Button* upgradeBtn = nullptr;
    platform::Text* upgradeBtnText = nullptr;  // the label inside upgradeBtn

    diamondUpgradeCell() = default;
    diamondUpgradeCell(const diamondUpgradeCell& other) : platform::CopyableBehaviour<diamondUpgradeCell>(other) {}

    void Init() override;
    void SetData(const Velkor::UI::ScrollView::ScrollItemData& item) override;
    // Buys the next level when the player has the diamonds.
    void Upgrade();

private:
    void Redraw(const std::shared_ptr<DiamondShopTable::Data>& record);
};
