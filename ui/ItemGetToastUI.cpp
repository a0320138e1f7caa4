/*
 * Fills and announces the toast for a received item. SetData pushes the item into a reactive
 * property, and the subscription made in Init does the drawing, so Init has to run before SetData.
 */
#include "ui/ItemGetToastUI.h"

#include <utility>

#include "platform/audio/SoundPlayer.h"
#include "platform/engine/GameObject.h"

void ItemGetToastUI::Init() {
    UIBase::Init();
    // The first value is skipped, so subscribing does not draw before an item has been set.
    gameObject().Disposables().Add(
        item.SkipFirst().Subscribe([this](const std::shared_ptr<ItemTable::Data>& data) { Draw(data); }));
}

void ItemGetToastUI::AfterShow() {
    TimedToast::AfterShow();
    platform::SoundPlayer::Current().Play("Itemget");
}

void ItemGetToastUI::SetData(std::shared_ptr<ItemTable::Data> data, std::string amount) {
    // The amount goes in before the item, because the item's announcement leads to Draw, which
    // reads it.
    count = std::move(amount);
    item.SetValueAndForceNotify(std::move(data));
}

// No item leaves the picture empty rather than showing the last one.
void ItemGetToastUI::Draw(const std::shared_ptr<ItemTable::Data>& data) {
    if (itemimg != nullptr) itemimg->sprite = data ? platform::Sprite{data->sprite, kItemBundle} : platform::Sprite{};
    if (itemcount != nullptr) itemcount->text = count;
}
