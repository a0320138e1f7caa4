#pragma once

#include <memory>
#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "tables/ItemTable.h"
#include "ui/TimedToast.h"

// The toast "itemgettoast" that announces a received item: its picture and the amount, already formatted by
// the caller. It goes away by itself.
class ItemGetToastUI : public TimedToast {
public:
    // The item art bundle, where the items' pictures are.
    static constexpr int kItemBundle = 1;

    platform::ReactiveProperty<std::shared_ptr<ItemTable::Data>> item;
    std::string count;
    platform::Picture* itemimg = nullptr;
    platform::Text* itemcount = nullptr;

    void Init() override;
    void AfterShow() override;

    // Stores the amount, then announces the item even if it is the one already shown.
    void SetData(std::shared_ptr<ItemTable::Data> data, std::string amount);

private:
    void Draw(const std::shared_ptr<ItemTable::Data>& data);
};
