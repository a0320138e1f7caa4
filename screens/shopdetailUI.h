#pragma once

#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "tables/ShopTable.h"
#include "ui/UIBase.h"

// The detail dialog "shopdetail" that every offer opens; its title, picture, text and buy button come with
// the shop.
class shopdetailUI : public UIBase {
public:
    static constexpr const char* kName = "shopdetail";

    platform::ReactiveProperty<std::shared_ptr<ShopTable::Data>> shop;

    // Opens the dialog (with history, so the back key closes it) and announces the entry even when it is
    // the one already shown.
    void SetData(std::shared_ptr<ShopTable::Data> data);
};
