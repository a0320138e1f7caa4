#include "screens/shopdetailUI.h"

#include <utility>

#include "platform/ui/ScreenRegistry.h"
#include "ui/MessageBoxUtility.h"

void shopdetailUI::SetData(std::shared_ptr<ShopTable::Data> data) {
    platform::ScreenRegistry::Current().ShowUiElement(kName, MessageBoxUtility::kCategory, true, false);
    shop.SetValueAndForceNotify(std::move(data));
}
