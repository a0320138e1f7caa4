#include "screens/zooinfoUI.h"

#include <string>

#include "simulation/AnimalModels.h"
#include "ui/ScreenExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/PurchaseHints.h"
#include "screens/BuyQuantity.h"
#include "screens/PriceLook.h"
#include "economy/ParkPurchases.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Random.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "player/DataManager.h"
#include "screens/aroundviewUI.h"
#include "simulation/BoxCollider.h"
#include "simulation/ZooPlaneController.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ParticleController.h"

namespace {

constexpr int kItemBundle = 1;
constexpr const char* kRevealEffect = "showanimal";
constexpr const char* kSparkle = "sparkle";  // the park's own sparkle, as its other bursts
constexpr float kRevealSeconds = 1.f;

GameDocument& Document() { return Singleton<GameDocument>::Instance(); }

// The next bonus level: the next multiple of ten above the level.
int32_t NextMilestone(int32_t level) { return level - level % 10 + 10; }

// Null when no such screen is registered under that name and category; ActiveAroundCamera then
// skips handing over the position.
aroundviewUI* AroundView() {
    const auto elements = platform::ScreenRegistry::Current().GetUiElements(aroundviewUI::kName, MessageBoxUtility::kCategory);
    return elements.empty() ? nullptr : elements.front()->gameObject().GetComponent<aroundviewUI>();
}

// Walks the whole inventory and returns the first record with this key, or null. The map is keyed
// by instance id, so a lookup by key needs the scan.
std::shared_ptr<ItemTable::Data> OwnedOfKey(int key) {
    for (const auto& [instanceid, owned] : Singleton<DataManager>::Instance().USER.useritems)
        if (owned && owned->key == key) return owned;
    return nullptr;
}

}  // namespace

void zooinfoUI::Init() {
    UIBase::Init();
    levelSlider->SetMaxValue(10.f);
    if (platform::Transform* label = makeBtn->transform().Find("label"))
        makeBtnText = label->gameObject().GetComponent<platform::Text>();
    PriceLook::FollowGold(gameObject(), [this] { ShowPrice(); });
    auto& bag = gameObject().Disposables();
    bag.Add(item.SkipFirst().Subscribe([this](const auto&) { OnItem(); }));
    bag.Add(BuyQuantity::Changed().Subscribe([this](const platform::Unit&) { ShowPrice(); }));
    bag.Add(makeBtn->onClick().Subscribe([this](const platform::Unit&) { _makePress.Press([this] { OnMake(); }); }));
    bag.Add(roundviewBtn->onClick().Subscribe([this](const platform::Unit&) { OnRoundView(); }));
    if (closeBtn != nullptr)
        bag.Add(closeBtn->onClick().Subscribe(
            [](const platform::Unit&) { platform::ScreenRegistry::Current().BackButtonEvent(); }));
}

// The shown record may come from the item table and not from the inventory, so ownership is
// decided by comparing table keys, not pointers.
bool zooinfoUI::IsOwned() const {
    const auto& shown = item.Value();
    if (!shown) return false;
    for (const auto& [instanceid, owned] : Singleton<DataManager>::Instance().USER.useritems)
        if (owned && owned->type == EItemType::Zoo && owned->tablekey == shown->key) return true;
    return false;
}

// `find` gives a pointer to the stored pointer, or null for an unknown key, hence the second
// dereference. Callers must expect null.
ZooPlaneController* zooinfoUI::Enclosure() const {
    const auto& shown = item.Value();
    if (!shown || !shown->zooTable) return nullptr;
    ZooPlaneController** found = Document().zooList.find(shown->zooTable->key);
    return found != nullptr ? *found : nullptr;
}

void zooinfoUI::OnItem() {
    const auto& shown = item.Value();
    if (!shown) return;
    animalImg->sprite = ExtensionMethods::GetImage(shown->name, kItemBundle);
    levelText->text = std::to_string(shown->level) + " / " + std::to_string(NextMilestone(shown->level));
    RefreshUI();
}

// The animal's income and, beside the price, what buying it (its whole income) or its next level adds.
void zooinfoUI::ShowIncome(const ItemTable::Data& shown) {
    const bool owned = IsOwned();
    const double price = shown.GetUpgradeCost();
    const double gain = owned && shown.zooTable ? PurchaseHints::AnimalGoldGain(shown.zooTable->initcost, shown.level)
                                                : shown.GetPerGold();
    pergold->text =
        ExtensionMethods::Format(ExtensionMethods::GetTranslateText("zooinfo_gold_info"),
                                 {ExtensionMethods::GetTranslateText(shown.name),
                                  ExtensionMethods::ToCurrencyString(shown.GetPerGold())}) +
        "\n" +
        ExtensionMethods::Format(ExtensionMethods::GetTranslateText(owned ? "zooinfo_gain" : "zooinfo_buy_gain"),
                                 {PriceLook::Figure(gain), ExtensionMethods::ToCurrencyString(price)});
}

// The chosen quantity's total price and the level it leads to, dimmed while the gold falls short of it.
void zooinfoUI::ShowPrice() {
    const auto& shown = item.Value();
    if (!shown) return;
    const Purchase purchase{Purchase::Kind::Animal, shown->key};
    if (makeBtnText != nullptr) makeBtnText->text = BuyQuantity::PriceLabel(purchase);
    PriceLook::Show(makeBtn, ParkPurchases::Price(purchase, BuyQuantity::Levels(purchase)));
}

void zooinfoUI::RefreshUI() {
    const auto& shown = item.Value();
    if (!shown) return;
    const bool owned = IsOwned();
    levelSlider->gameObject().SetActive(owned);
    roundviewBtn->gameObject().SetActive(owned);
    ShowIncome(*shown);
    ShowPrice();
    levelSlider->SetValue(static_cast<float>(shown->level % 10));
    rewardTitle->text = ExtensionMethods::Format(ExtensionMethods::GetTranslateText("zooinfo_reward_title"),
                                                 {std::to_string(NextMilestone(shown->level))});
    rewardContext->text = ExtensionMethods::GetTranslateText(shown->desc);
    ZooPlaneController* enclosure = Enclosure();
    // Several levels bought at once may pass more than one of the levels 10, 20 and 30: each brings its model.
    // A new animal's first model is the reveal's.
    if (enclosure != nullptr && enclosure->animalcount > 0 &&
        enclosure->animalcount < ZooPlaneController::AnimalCount(shown->level)) {
        isfirstView = true;
        for (int32_t missing = ZooPlaneController::AnimalCount(shown->level) - enclosure->animalcount; missing > 0; --missing)
            MakeAnimal(GetRandomAnimalPosition());
    }
}

// The flag is cleared after RefreshUI on purpose of order: a model placed by this opening refresh
// does not count as news, so closing the screen will not open the around view for it.
void zooinfoUI::AfterShow() {
    Document().NextTutorial("step01");
    RefreshUI();
    isfirstView = false;
}

// A model added while the screen was open is shown on the way out, unless the reveal has already
// shown it and cleared the flag.
void zooinfoUI::Hide() {
    if (isfirstView) OpenAroundViewOnModel();
    Document().NextTutorial("step10");
}

void zooinfoUI::OnRoundView() { OpenAroundViewOnModel(); }

// Looks at the first model of the animal from above; an enclosure without one opens nothing.
void zooinfoUI::OpenAroundViewOnModel() {
    const auto& shown = item.Value();
    if (!shown || animalTr == nullptr) return;
    platform::Transform* model = AnimalModels::FindFirst(*animalTr, shown->name);
    if (model == nullptr) return;
    ActiveAroundCamera(model->position() + platform::Vector3{0.f, kAroundViewRaise, 0.f});
}

// The gate counts the quests, milestones, tutorial step and event; the screen shows what was bought.
void zooinfoUI::OnMake() {
    const std::shared_ptr<ItemTable::Data> shown = item.Value();
    if (!shown) return;
    const Purchase purchase{Purchase::Kind::Animal, shown->key};
    ParkPurchases::Buy(purchase, BuyQuantity::Levels(purchase), [this, shown] {
        if (shown->instanceid.empty()) {
            isfirstView = true;
            StartCoroutine(CoShowAnimal());
            item.SetValueAndForceNotify(OwnedOfKey(shown->key));
        } else {
            item.SetValueAndForceNotify(shown);
        }
    });
}

// A random point within the collider's x and z extent at height 0, or the origin when there is no
// enclosure or collider.
platform::Vector3 zooinfoUI::GetRandomAnimalPosition() const {
    ZooPlaneController* enclosure = Enclosure();
    if (enclosure == nullptr || enclosure->boxCollider == nullptr) return {};
    const BoxCollider::Bounds area = enclosure->boxCollider->bounds();
    return {platform::Random::Range(area.min.x, area.max.x), 0.f, platform::Random::Range(area.min.z, area.max.z)};
}

platform::Transform* zooinfoUI::MakeAnimal(platform::Vector3 pos) { return MakeAnimalOf(item.Value(), pos); }

platform::Transform* zooinfoUI::MakeAnimalOf(const std::shared_ptr<ItemTable::Data>& animal, platform::Vector3 pos) {
    if (!animal || !animal->zooTable || animalTr == nullptr) return nullptr;
    platform::GameObject& model = AnimalModels::Make(*animalTr, animal->zooTable->name, animal->key, pos);
    if (ZooPlaneController** enclosure = Document().zooList.find(animal->zooTable->key))
        (*enclosure)->animalcount += 1;
    return &model.transform();
}

// Adds its own raise of 10 to the given position: the reveal spot at height 0 is viewed from 10,
// while OpenAroundViewOnModel has already added 10, giving 20 above the model. The state switches
// to Screenshot even without a view.
void zooinfoUI::ActiveAroundCamera(platform::Vector3 pos) {
    if (aroundviewUI* view = AroundView()) view->SetData(pos + platform::Vector3{0.f, kAroundViewRaise, 0.f});
    isfirstView = false;
    Document().uiState.SetValueAndForceNotify(EUIState::Screenshot);
}

// The reveal: the view opens over a free spot, the sparkles play there, and the animal stands where they end.
// The animal is the one bought, even when the screen shows another enclosure by the time the sparkles end.
platform::Routine zooinfoUI::CoShowAnimal() {
    const std::shared_ptr<ItemTable::Data> bought = item.Value();
    const platform::Vector3 spot = GetRandomAnimalPosition();
    ActiveAroundCamera(spot);
    co_await platform::WaitForSeconds(kRevealWait);
    auto& effect = gameObject().engine().CreateGameObject(kRevealEffect, animalTr);
    effect.transform().SetPosition(spot);
    auto& burst = effect.AddComponent<platform::ParticleSystem>();
    burst.duration = kRevealSeconds;
    burst.sprite = {kSparkle, kItemBundle};
    effect.AddComponent<ParticleController>().Play([this, bought, spot] {
        MakeAnimalOf(bought, spot);
        // Bought several levels at once, the animal may already stand past level 10.
        if (item.Value() && item.Value()->key == bought->key) RefreshUI();
    });
}
