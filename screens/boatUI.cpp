#include "screens/boatUI.h"

#include <string>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/PurchaseHints.h"
#include "screens/BuyQuantity.h"
#include "screens/PriceLook.h"
#include "economy/ParkPurchases.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "ui/MessageBoxUtility.h"

namespace {

User& Player() { return Singleton<DataManager>::Instance().USER; }
GameDocument& Document() { return Singleton<GameDocument>::Instance(); }

// Gives null both when the button has no child "label" and when that child has no Text; Refresh
// checks for this and then leaves the price out.
platform::Text* LabelOf(platform::Button& button) {
    platform::Transform* label = button.transform().Find("label");
    return label != nullptr ? label->gameObject().GetComponent<platform::Text>() : nullptr;
}

// The second line of an upgrade: what it adds for its price; none once it is at its maximum.
std::string GainLine(const Purchase& purchase, double visitorsPerMinute, double price) {
    if (!ParkPurchases::Available(purchase)) return "";
    return "\n" + ExtensionMethods::Format(ExtensionMethods::GetTranslateText("bus_gain"),
                                           {PriceLook::Figure(visitorsPerMinute), ExtensionMethods::ToCurrencyString(price)});
}

void TellMaximum() { MessageBoxUtility::ShowMessage_OK(ExtensionMethods::GetTranslateText("maxlevel_msg"), [] {}); }

}  // namespace

int32_t boatUI::MaxFrequencyLevel() { return ParkPurchases::MaxBusFrequencyLevel(); }

void boatUI::Init() {
    UIBase::Init();
    sizeBtnCost = LabelOf(*sizeButton);
    frequencyBtnCost = LabelOf(*frequencyButton);
    sizeSlider->minValue = 1.f;
    sizeSlider->SetMaxValue(static_cast<float>(kMaxSizeLevel));
    frequencySlider->minValue = 1.f;
    frequencySlider->SetMaxValue(static_cast<float>(MaxFrequencyLevel()));
    auto& bag = gameObject().Disposables();
    bag.Add(sizeButton->onClick().Subscribe([this](const platform::Unit&) { _sizePress.Press([this] { OnSize(); }); }));
    bag.Add(frequencyButton->onClick().Subscribe(
        [this](const platform::Unit&) { _frequencyPress.Press([this] { OnFrequency(); }); }));
    PriceLook::FollowGold(gameObject(), [this] { ShowPrices(); });
    bag.Add(BuyQuantity::Changed().Subscribe([this](const platform::Unit&) { ShowPrices(); }));
    if (closeBtn != nullptr)
        bag.Add(closeBtn->onClick().Subscribe(
            [](const platform::Unit&) { platform::ScreenRegistry::Current().BackButtonEvent(); }));
}

// The chosen quantity's total price and the level it leads to, dimmed while the gold falls short of it.
void boatUI::ShowPrices() {
    const auto show = [](platform::Button* button, platform::Text* label, const Purchase& purchase) {
        if (label != nullptr) label->text = BuyQuantity::PriceLabel(purchase);
        PriceLook::Show(button, ParkPurchases::Price(purchase, BuyQuantity::Levels(purchase)));
    };
    show(sizeButton, sizeBtnCost, {Purchase::Kind::BusSize, 0});
    show(frequencyButton, frequencyBtnCost, {Purchase::Kind::BusFrequency, 0});
}

void boatUI::AfterShow() {
    Document().NextTutorial("step07");
    Refresh();
}

void boatUI::Hide() { Document().NextTutorial("step09"); }

void boatUI::Refresh() {
    const User& user = Player();
    const int32_t s = user.visitorsizelevel.Value();
    const int32_t f = user.visitorfrequencysizelevel.Value();
    const int32_t v = user.visitorfrequencyinitvalue;
    const double sizePrice = GameDocument::BusArrivedSizeCost(s);
    const double frequencyPrice = GameDocument::BusFrequencyCost(f);
    // The spawner waits v - f seconds between buses.
    const double wait = v - f;
    const double now = PurchaseHints::BusVisitorsPerMinute(s, wait);
    sizeText->text = ExtensionMethods::Format(
                         ExtensionMethods::GetTranslateText("arrived_size"),
                         {std::to_string(GameDocument::MakeHumanNumber(s)), std::to_string(GameDocument::MakeHumanNumber(s + 1))}) +
                     GainLine({Purchase::Kind::BusSize, 0}, PurchaseHints::BusVisitorsPerMinute(s + 1, wait) - now, sizePrice);
    frequencyText->text =
        ExtensionMethods::Format(ExtensionMethods::GetTranslateText("arrived_frequency"),
                                 {std::to_string(v - f + 1), std::to_string(v - f)}) +
        GainLine({Purchase::Kind::BusFrequency, 0}, PurchaseHints::BusVisitorsPerMinute(s, wait - 1) - now, frequencyPrice);
    ShowPrices();
    Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::Visitor);
    sizeSlider->SetValue(static_cast<float>(s));
    frequencySlider->SetValue(static_cast<float>(f));
}

void boatUI::OnSize() {
    const Purchase size{Purchase::Kind::BusSize, 0};
    if (!ParkPurchases::Available(size)) return TellMaximum();
    ParkPurchases::Buy(size, BuyQuantity::Levels(size), [this] { Refresh(); });
}

// The interval between buses is the scale's start minus the level, so the level stops where it is a second.
void boatUI::OnFrequency() {
    const Purchase frequency{Purchase::Kind::BusFrequency, 0};
    if (!ParkPurchases::Available(frequency)) return TellMaximum();
    ParkPurchases::Buy(frequency, BuyQuantity::Levels(frequency), [this] { Refresh(); });
}
