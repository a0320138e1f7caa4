#pragma once

#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "tables/ItemTable.h"
#include "ui/UIBase.h"

// The enclosure screen "zooinfo"; its contents come later, for now it holds the animal item it shows.
class zooinfoUI : public UIBase {
public:
    // The player's animal, or the item table's record of an animal not bought yet; set before the screen opens.
    platform::ReactiveProperty<std::shared_ptr<ItemTable::Data>> item;
};
