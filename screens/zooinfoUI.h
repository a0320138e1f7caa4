#pragma once

#include <memory>

#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "tables/ItemTable.h"
#include "ui/PressOnce.h"
#include "ui/UIBase.h"

class ZooPlaneController;

// The enclosure screen "zooinfo": the animal of one enclosure with its level, income and next bonus, and one
// button that buys it (the first time) or raises its level, paid in gold. Every ten levels the enclosure
// shows one more model, up to four; a newly bought animal is revealed in the around view.
class zooinfoUI : public UIBase {
public:
    static constexpr const char* kName = "zooinfo";
    static constexpr float kAroundViewRaise = 10.f;
    static constexpr double kRevealWait = 0.5;

    // The player's animal, or the item table's record of an animal not bought yet; set before the screen opens.
    platform::ReactiveProperty<std::shared_ptr<ItemTable::Data>> item;
    platform::Button* makeBtn = nullptr;
    platform::Text* makeBtnText = nullptr;  // found inside makeBtn at Init; the price
    platform::Slider* levelSlider = nullptr;
    platform::Text* levelText = nullptr;
    platform::Picture* animalImg = nullptr;
    platform::Button* roundviewBtn = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Text* pergold = nullptr;
    platform::Text* rewardTitle = nullptr;
    platform::Text* rewardContext = nullptr;
    platform::Transform* animalTr = nullptr;  // the park's parent of every animal model
    // A model was placed while the screen was open and the around view has not shown it yet.
    bool isfirstView = false;

    void Init() override;
    void AfterShow() override;
    void Hide() override;

    void RefreshUI();
    platform::Transform* MakeAnimal(platform::Vector3 pos);
    platform::Vector3 GetRandomAnimalPosition() const;
    void ActiveAroundCamera(platform::Vector3 pos);
    platform::Routine CoShowAnimal();

    // Whether the player owns an animal of the shown item's kind.
    bool IsOwned() const;

private:
    void ShowIncome(const ItemTable::Data& shown);
    void ShowPrice();
    void OnItem();
    void OnMake();
    void OnRoundView();
    void OpenAroundViewOnModel();
    ZooPlaneController* Enclosure() const;
    platform::Transform* MakeAnimalOf(const std::shared_ptr<ItemTable::Data>& animal, platform::Vector3 pos);

    PressOnce _makePress;
};
