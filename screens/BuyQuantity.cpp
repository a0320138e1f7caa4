#include "screens/BuyQuantity.h"

#include <algorithm>

#include "economy/ExtensionMethods.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/Text.h"
#include "player/DataManager.h"
#include "ui/ScreenParts.h"

namespace BuyQuantity {

namespace {

platform::Subject<platform::Unit>& ChangedSubject() {
    static platform::Subject<platform::Unit> changed;
    return changed;
}

std::string ToggleText(Choice choice) {
    if (choice == Choice::Max) return ExtensionMethods::GetTranslateText("buy_quantity_max");
    return "x" + std::to_string(static_cast<int>(choice));
}

double Balance(const Purchase& purchase) {
    const User& user = Singleton<DataManager>::Instance().USER;
    return ParkPurchases::Currency(purchase) == EGoodsType::Diamond ? user.diamond.Value() : user.gold.Value();
}

// Diamonds are whole numbers the upgrade cells write plainly; gold is written in the short scale.
std::string Shown(const Purchase& purchase, double price) {
    if (ParkPurchases::Currency(purchase) == EGoodsType::Diamond) return std::to_string(static_cast<long long>(price));
    return ExtensionMethods::ToCurrencyString(price);
}

}  // namespace

Choice Stored() {
    switch (platform::StoredSettings::Current().GetInt(kSetting, static_cast<int>(Choice::One))) {
        case 0:
            return Choice::Max;
        case 10:
            return Choice::Ten;
        case 100:
            return Choice::Hundred;
        default:
            return Choice::One;
    }
}

void Store(Choice choice) {
    platform::StoredSettings::Current().SetInt(kSetting, static_cast<int>(choice));
    ChangedSubject().OnNext(platform::Unit{});
}

Choice Next(Choice choice) {
    switch (choice) {
        case Choice::One:
            return Choice::Ten;
        case Choice::Ten:
            return Choice::Hundred;
        case Choice::Hundred:
            return Choice::Max;
        case Choice::Max:
            break;
    }
    return Choice::One;
}

const platform::Subject<platform::Unit>& Changed() { return ChangedSubject(); }

int64_t Levels(const Purchase& purchase) {
    const int64_t left = std::max<int64_t>(1, ParkPurchases::LevelsLeft(purchase));
    const Choice choice = Stored();
    if (choice != Choice::Max) return std::min<int64_t>(static_cast<int64_t>(choice), left);
    return std::max<int64_t>(1, ParkPurchases::Affordable(purchase, Balance(purchase), left));
}

std::string PriceLabel(const Purchase& purchase) {
    // One level reads as it always did, the price alone; so does a purchase at its maximum, whose press says
    // it is the top.
    if (Stored() == Choice::One || ParkPurchases::LevelsLeft(purchase) == 0) return Shown(purchase, ParkPurchases::Price(purchase));
    const int64_t levels = Levels(purchase);
    return Shown(purchase, ParkPurchases::Price(purchase, levels)) + "\n" +
           ExtensionMethods::Format(ExtensionMethods::GetTranslateText("buy_levels"),
                                    {std::to_string(levels), std::to_string(ParkPurchases::Level(purchase) + levels)});
}

platform::Button& AddToggle(platform::Engine& engine, platform::Transform& parent, platform::Rect rect) {
    platform::GameObject& object = ScreenParts::MakeChild(engine, parent, "quantityBtn", rect);
    platform::Text& label = ScreenParts::AddText(engine, object.transform(), "label", rect);
    label.text = ToggleText(Stored());
    auto& button = object.AddComponent<platform::Button>();
    auto& bag = object.Disposables();
    bag.Add(button.onClick().Subscribe([](const platform::Unit&) { Store(Next(Stored())); }));
    bag.Add(Changed().Subscribe([&label](const platform::Unit&) { label.text = ToggleText(Stored()); }));
    return button;
}

}  // namespace BuyQuantity
