#include "rewards/offlineUI.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/OfflineRules.h"
#include "economy/TimeZoneUtility.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "screens/shopdetailUI.h"
#include "services/AdsController.h"
#include "tables/TableManager.h"
#include "ui/MessageBoxUtility.h"

namespace {

User& Player() { return Singleton<DataManager>::Instance().USER; }
GameDocument& Document() { return Singleton<GameDocument>::Instance(); }

// Gives null when the button, its "label" child or the text on it is absent, so Refresh checks
// each label before writing to it.
platform::Text* LabelOf(platform::Button* button) {
    if (button == nullptr) return nullptr;
    platform::Transform* label = button->transform().Find("label");
    return label != nullptr ? label->gameObject().GetComponent<platform::Text>() : nullptr;
}

void Bind(platform::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->gameObject().Disposables().Add(
        button->onClick().Subscribe([action = std::move(action)](const platform::Unit&) { action(); }));
}

// The first shop entry whose limitkey is the number of the offline payment type; null when the
// table is not there or no entry matches.
std::shared_ptr<ShopTable::Data> OfflinePackage() {
    const auto& shop = Singleton<TableManager>::Instance().ShopTable;
    if (!shop) return nullptr;
    for (const auto& [key, entry] : *shop)
        if (entry->limitkey == static_cast<int32_t>(EPaymentType::offline)) return entry;
    return nullptr;
}

void OpenOfflinePackage() {
    const auto entry = OfflinePackage();
    const auto dialogs = platform::ScreenRegistry::Current().GetUiElements(shopdetailUI::kName, MessageBoxUtility::kCategory);
    if (!entry || dialogs.empty()) return;
    if (auto* dialog = dialogs.front()->gameObject().GetComponent<shopdetailUI>()) dialog->SetData(entry);
}

}  // namespace

// Equal times do not count as behind: they are an absence of zero length.
bool offlineUI::IsClockBehind() { return TimeZoneUtility::GetNowMilliTime() < Player().offlinetime.Value(); }

double offlineUI::Reward() { return OfflineRules::Reward(); }

void offlineUI::Init() {
    UIBase::Init();
    watchADBtnText = LabelOf(watchADBtn);
    diamondBtnText = LabelOf(diamondBtn);
    closeBtnText = LabelOf(closeBtn);
    upgradeBtnText = LabelOf(upgradeBtn);
    Bind(watchADBtn, [this] {
        if (_collected || IsClockBehind()) return;
        Singleton<AdsController>::Instance().ShowRewarded([this] {
            if (_collected) return;
            Document().LogEvent("reward_offline");
            Collect(OfflineRules::kAdTimes);
        });
    });
    Bind(diamondBtn, [this] {
        if (_collected || IsClockBehind()) return;
        Document().ChangeGoods(EGoodsType::Diamond, -kDiamondPrice, false, [this] { Collect(OfflineRules::kDiamondTimes); });
    });
    Bind(upgradeBtn, [] { OpenOfflinePackage(); });
    Bind(closeBtn, [this] { Collect(1.0); });
    // Handing over the package from here raises the cap at once.
    gameObject().Disposables().Add(
        Player().paymentstate.ObserveAdd().Subscribe([this](const auto&) { Refresh(); }));
}

void offlineUI::AfterShow() {
    UIBase::AfterShow();
    _backKey.Hold([this] { Collect(1.0); });
    Refresh();
    _growing = StartCoroutine(CoGrow());
}

void offlineUI::Hide() {
    UIBase::Hide();
    _backKey.Release();
    if (_growing) StopCoroutine(std::exchange(_growing, {}));
}

// The takings keep counting while the screen is open (the collect pays what they are then), so the figure
// shown grows with them.
platform::Routine offlineUI::CoGrow() {
    while (true) {
        co_await platform::WaitForSeconds(1.0);
        ShowAmount();
    }
}

void offlineUI::ShowAmount() {
    if (offlinegold == nullptr) return;
    if (IsClockBehind()) {
        offlinegold->text = ExtensionMethods::GetTranslateText("offline_clock_msg");
        return;
    }
    const auto away = std::chrono::milliseconds(TimeZoneUtility::GetNowMilliTime() - Player().offlinetime.Value());
    const auto hours = static_cast<int>(GameDocument::GetOfflineCapMinutes() / 60.0);
    offlinegold->text = ExtensionMethods::Format(ExtensionMethods::GetTranslateText("offline_msg"),
                                                 {ExtensionMethods::ToCurrencyString(Reward()), TimeZoneUtility::SpanText(away)}) +
                        "\n" + ExtensionMethods::Format(ExtensionMethods::GetTranslateText("offline_cap"), {std::to_string(hours)});
}

void offlineUI::Refresh() {
    if (titleText != nullptr) titleText->text = ExtensionMethods::GetTranslateText("offline_title");
    if (upgradeBtnText != nullptr) upgradeBtnText->text = ExtensionMethods::GetTranslateText("offline_package");
    if (ownedText != nullptr) ownedText->text = ExtensionMethods::GetTranslateText("offline_package_desc");
    const bool behind = IsClockBehind();
    ShowAmount();
    if (watchADBtnText != nullptr) watchADBtnText->text = ExtensionMethods::GetTranslateText("offline_ad");
    if (diamondBtnText != nullptr)
        diamondBtnText->text = ExtensionMethods::Format(ExtensionMethods::GetTranslateText("offline_diamond"),
                                                        {std::to_string(kDiamondPrice)});
    if (closeBtnText != nullptr) closeBtnText->text = ExtensionMethods::GetTranslateText(behind ? "button_ok" : "offline_get");
    // With nothing to count there is nothing to multiply.
    if (watchADBtn != nullptr) watchADBtn->gameObject().SetActive(!behind);
    if (diamondBtn != nullptr) diamondBtn->gameObject().SetActive(!behind);
    const bool owned = Player().paymentstate.ContainsKey(EPaymentType::offline);
    if (nonpaymentTr != nullptr) nonpaymentTr->SetActive(!owned);
    if (paymentTr != nullptr) paymentTr->SetActive(owned);
}

// The amount is counted at the moment of paying: it may have grown since the screen opened. The counting
// starts again now, in the same write as the gold, so a crash right after cannot offer the same time again.
void offlineUI::Collect(double times) {
    if (_collected) return;
    _collected = true;
    OfflineRules::Collect(times, true);
    Singleton<SaveLoadController>::Instance().RestartLeavingTime(TimeZoneUtility::GetNowMilliTime());
    platform::ScreenRegistry::Current().HideUiElement(kName, MessageBoxUtility::kCategory, false, false);
}
