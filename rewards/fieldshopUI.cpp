#include "rewards/fieldshopUI.h"

#include <utility>

#include "platform/ui/ScreenRegistry.h"

void fieldshopUI::SetData(std::shared_ptr<ItemTable::Data> data) {
    shop.SetValueAndForceNotify(std::move(data));
    platform::ScreenRegistry::Current().ShowUiElement("fieldshop", "SceneMain", true, false);
}
