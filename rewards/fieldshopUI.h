#pragma once

#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "tables/ItemTable.h"
#include "ui/UIBase.h"

// The field shop screen "fieldshop"; its contents come later, for now it keeps the shop it was opened for.
class fieldshopUI : public UIBase {
public:
    platform::ReactiveProperty<std::shared_ptr<ItemTable::Data>> shop;

    // Shows the screen for the player's shop item, announcing it even when it is the shop already shown.
    void SetData(std::shared_ptr<ItemTable::Data> data);
};
