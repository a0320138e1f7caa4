#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "rewards/RewardedOffer.h"
#include "tables/ItemTable.h"
#include "ui/UIBase.h"

// The field shop screen "fieldshop": what the cafe, the souvenir shop or the snack stand has taken since it
// was last emptied (at most two hours' worth), collected after an ad, or without one once the player has
// hired the shop's staff. The park's tap on a shop opens it through SetData.
class fieldshopUI : public UIBase {
public:
    static constexpr const char* kName = "fieldshop";

    platform::ReactiveProperty<std::shared_ptr<ItemTable::Data>> shop;
    platform::Text* title = nullptr;
    platform::Text* desc = nullptr;
    platform::Text* countText = nullptr;
    platform::Picture* shopImg = nullptr;
    double receivedgold = 0.0;  // the takings of the last redraw: what a collection pays
    platform::GameObject* adsTr = nullptr;    // while the staff package is not owned
    platform::GameObject* noadsTr = nullptr;  // while it is
    platform::Button* watchAdBtn = nullptr;
    platform::Button* getBtn = nullptr;
    platform::Button* hireBtn = nullptr;
    platform::Text* hireBtnText = nullptr;  // found inside hireBtn at Init
    platform::Text* noadsText = nullptr;

    void Init() override;
    void BeforeShow() override;
    void AfterShow() override;
    // Shows the screen for the player's shop item, announcing it even when it is the shop already shown.
    void SetData(std::shared_ptr<ItemTable::Data> data);
    // Redraws the shown shop: its panels, texts and takings.
    void Refresh();
    // Pays the takings of the last redraw and starts the shop's takings again from now.
    void GetReward();

private:
    void Bind();
    void WatchAd();
    void Collect();
    void Hire() const;
    // Redraws once a second while the screen is shown, so the takings grow before the player's eyes.
    platform::Routine CoRedraw();
    static void Pay(ItemTable::Data& item, double gold);
    RewardedOffer _offer;
};
