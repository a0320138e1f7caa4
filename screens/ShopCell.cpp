#include "screens/ShopCell.h"

#include <string>

#include "economy/ExtensionMethods.h"
#include "player/SaveLoadController.h"
#include "screens/RowPlaceholder.h"
#include "screens/RowWidgets.h"
#include "screens/shopdetailUI.h"

void ShopCell::Init() {
    title = RowWidgets::Find<platform::Text>(gameObject(), "title");
    shopitemImg = RowWidgets::Find<platform::Picture>(gameObject(), "shopitemImg");
    count = RowWidgets::Find<platform::Text>(gameObject(), "count");
    clickAction = RowWidgets::Find<platform::OnClickAction>(gameObject(), "clickAction");
    if (clickAction != nullptr) {
        clickAction->OnClickEventHandler = [this](const platform::PointerEvent&) {
            shopdetailUI* dialog = shopdetailUI::Find();
            if (shop.Value() && dialog != nullptr) dialog->SetData(shop.Value());
        };
    }
    gameObject().Disposables().Add(
        shop.SkipFirst().Subscribe([this](const std::shared_ptr<ShopTable::Data>& entry) { Redraw(entry); }));
}

void ShopCell::SetData(const Velkor::UI::ScrollView::ScrollItemData& item) {
    // The forced notification redraws the cell even when it is given the entry it already holds.
    shop.SetValueAndForceNotify(item.As<ShopTable::Data>());
}

// Each cell that receives an entry writes the shop group, as opening the list always has.
void ShopCell::Redraw(const std::shared_ptr<ShopTable::Data>& entry) {
    // A null entry is not an early exit: the lines below blank the texts and pass an empty art
    // name, so a reused cell does not keep its former row.
    if (!entry) RowPlaceholder::WarnOnce("a shop cell was given something that is not a shop entry");
    if (title != nullptr) title->text = entry ? ExtensionMethods::GetTranslateText(entry->name) : "";
    if (shopitemImg != nullptr) RowPlaceholder::ShowItemArt(*shopitemImg, entry ? entry->image : "");
    if (count != nullptr) count->text = entry ? std::to_string(entry->reward) : "";
    Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::Shop);
}
