#pragma once

#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "tables/ShopTable.h"
#include "ui/UIBase.h"

// The sale screen "sale": the timed sale the HUD is counting down, leading to its detail dialog.
class saleUI : public UIBase {
public:
    static constexpr const char* kName = "sale";

    platform::ReactiveProperty<std::shared_ptr<ShopTable::Data>> shop;
    platform::Text* title = nullptr;
    platform::Text* desc = nullptr;
    platform::Picture* itemimg = nullptr;
    platform::Button* buyBtn = nullptr;
    platform::Button* closeBtn = nullptr;

    void Init() override;
    // Shows the HUD's running sale; with none running the screen closes again and says so.
    void AfterShow() override;
    void SetData(std::shared_ptr<ShopTable::Data> data);

private:
    void Redraw(const std::shared_ptr<ShopTable::Data>& entry);
    void OpenDetail();
};
