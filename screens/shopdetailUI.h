#pragma once

#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "tables/ShopTable.h"
#include "ui/UIBase.h"

// The detail dialog "shopdetail" that every offer of the game opens: one shop entry's title, picture and
// description, and the button that hands it over. There is no price: the entry is the player's on
// confirmation.
class shopdetailUI : public UIBase {
public:
    static constexpr const char* kName = "shopdetail";

    platform::ReactiveProperty<std::shared_ptr<ShopTable::Data>> shop;
    platform::Text* shoptitle = nullptr;
    platform::Picture* shopImg = nullptr;
    platform::Text* shopText = nullptr;
    platform::Text* contentText = nullptr;  // what the entry holds and what it costs
    platform::Button* buyBtn = nullptr;
    platform::Button* closeBtn = nullptr;

    void Init() override;
    // Opens the dialog (with history, so the back key closes it) and announces the entry even when it is
    // the one already shown.
    void SetData(std::shared_ptr<ShopTable::Data> data);
    // Hands the shown entry over: its diamonds or its package, at once in the save file, then closes.
    void SetReward();
    // The screen the entry belongs to is drawn again, so a package shows its effect there at once.
    void Hide() override;
    void Retranslate() override;

    // The dialog of the scene, or none.
    static shopdetailUI* Find();

private:
    void Redraw(const std::shared_ptr<ShopTable::Data>& entry);
};
