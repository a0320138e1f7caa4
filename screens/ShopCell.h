#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "tables/ShopTable.h"
#include "ui/IScrollViewItem.h"
#include "platform/widgets/OnClickAction.h"

// One cell of the shop list: a diamond pack's title, picture and diamonds; a tap opens its detail dialog.
// Its widgets are the children named after its fields, found at Init.
class ShopCell : public platform::CopyableBehaviour<ShopCell>, public Velkor::UI::ScrollView::IScrollViewItem {
public:
    platform::ReactiveProperty<std::shared_ptr<ShopTable::Data>> shop;
    platform::Text* title = nullptr;
    platform::Picture* shopitemImg = nullptr;
    platform::Text* count = nullptr;
    platform::OnClickAction* clickAction = nullptr;

    ShopCell() = default;
    // A copy is a new cell: its widgets and its entry come with its own Init and data.
    ShopCell(const ShopCell& other) : platform::CopyableBehaviour<ShopCell>(other) {}

    void Init() override;
    void SetData(const Velkor::UI::ScrollView::ScrollItemData& item) override;

private:
    void Redraw(const std::shared_ptr<ShopTable::Data>& entry);
};
