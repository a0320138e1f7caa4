#include "screens/mainUI.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Random.h"
#include "platform/notifications/LocalDateTime.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "player/DataManager.h"
#include "screens/shopdetailUI.h"
#include "services/LocalNotification.h"
#include "simulation/HumanController.h"
#include "tables/TableManager.h"
#include "ui/MessageBoxUtility.h"

namespace {

using namespace std::chrono_literals;

User& Player() {
    return Singleton<DataManager>::Instance().USER;
}
const std::shared_ptr<ShopRows>& ShopEntries() {
    return Singleton<TableManager>::Instance().ShopTable;
}
TimeZoneUtility::UtcDateTime Now() {
    return TimeZoneUtility::GetMilliTimeToUtc(TimeZoneUtility::GetNowMilliTime());
}

void SetShown(platform::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

bool IsShown(const platform::Button* button) {
    return button != nullptr && button->gameObject().activeSelf();
}

void Write(platform::Text* text, std::string value) {
    if (text != nullptr) text->text = std::move(value);
}

// Visitors standing in a lane's queue.
int32_t WaitingVisitors() {
    int32_t waiting = 0;
    for (const HumanController* human : Singleton<GameDocument>::Instance().activeHumanList) {
        if (human != nullptr && human->GetEHumanState() == EHumanState::Ready) ++waiting;
    }
    return waiting;
}

// The best lane's level; 0 when the record has no lanes.
int32_t TopLaneLevel() {
    int32_t top = 0;
    for (const auto& [lane, level] : Player().billingkeypairs) top = std::max(top, level);
    return top;
}

// A sale counts as sold for good once any sale entry has been handed over.
bool IsAnySaleBought(const ShopRows& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const auto& row) { return row.second->issale && row.second->buycash; });
}

std::shared_ptr<ShopTable::Data> FirstNamed(const std::string& name) {
    const auto& rows = ShopEntries();
    if (!rows) return nullptr;
    for (const auto& [key, entry] : *rows) {
        if (entry->name == name) return entry;
    }
    return nullptr;
}

shopdetailUI* DetailDialog() {
    const auto elements =
        platform::ScreenRegistry::Current().GetUiElements(shopdetailUI::kName, MessageBoxUtility::kCategory);
    return elements.empty() ? nullptr : elements.front()->gameObject().GetComponent<shopdetailUI>();
}

}  // namespace

void mainUI::Init() {
    UIBase::Init();
    if (saleBtn != nullptr) saleBtnText = saleBtn->gameObject().GetComponentInChildren<platform::Text>(true);
    BindGoods();
    BindDeveloperButtons();
    if (packageBtn != nullptr) {
        gameObject().Disposables().Add(
            packageBtn->onClick().Subscribe([this](const platform::Unit&) { OpenStarterPackage(); }));
    }
    SetShown(arrivedBtn, false);
    SetShown(billingBtn, false);
    StartCoroutine(CoSideButtonAction());
    SelectSaleItem();
    WatchHandOver();
    WatchPackages();
}

// The income figure is taken afresh whenever the gold changes, and only then.
void mainUI::BindGoods() {
    auto& bag = gameObject().Disposables();
    bag.Add(Player().gold.Subscribe([this](double gold) {
        _gold.Set(gold, platform::Time::time());
        _goldPerMinute = GameDocument::GetGoldPerMinute();
        WriteGold();
    }));
    bag.Add(
        Player().diamond.Subscribe([this](int32_t diamond) { Write(diamondTxt, std::to_string(diamond)); }));
    bag.Add(Player().name.Subscribe([this](const std::string& name) { Write(nameTxt, name); }));
    // The roulette button looks spent once the day's spins are (its screen says when the next come).
    if (platform::Button* button = HudButton("roulette"))
        bag.Add(Player().roulettecount.Subscribe([button](int32_t left) { button->dimmed = left <= 0; }));
}

platform::Button* mainUI::HudButton(const std::string& name) {
    std::vector<platform::Button*> buttons;
    gameObject().GetComponentsInChildren(buttons, true);
    for (platform::Button* button : buttons)
        if (button->gameObject().name == name) return button;
    return nullptr;
}

void mainUI::Update() {
    if (_gold.Shown(platform::Time::time()) != _goldOnShow) WriteGold();
}

void mainUI::WriteGold() {
    _goldOnShow = _gold.Shown(platform::Time::time());
    Write(goldTxt, GoldText(_goldOnShow, _goldPerMinute));
}

void mainUI::BindDeveloperButtons() {
    auto& bag = gameObject().Disposables();
    if (test != nullptr) {
        bag.Add(test->onClick().Subscribe([](const platform::Unit&) {
            const auto now = platform::LocalDateTime::FromUtc(TimeZoneUtility::GetNowMilliTime());
            LocalNotification::SendRepeatLocalNotification("title", "context", now + 5s, 10s);
        }));
    }
    if (test2 != nullptr) {
        bag.Add(test2->onClick().Subscribe(
            [](const platform::Unit&) { LocalNotification::CancelAllNotification(); }));
    }
}

// A player who has the beginner package is offered the middle one. Without the entry or the dialog in the
// scene there is nothing to open.
void mainUI::OpenStarterPackage() const {
    const bool hasBeginner = Player().paymentstate.ContainsKey(EPaymentType::beginner);
    auto entry = FirstNamed(hasBeginner ? "middle_package" : "beginner_package");
    shopdetailUI* dialog = DetailDialog();
    if (entry && dialog != nullptr) dialog->SetData(std::move(entry));
}

// The shop hands a bought sale over through the game document; the sale button then goes for good.
void mainUI::WatchHandOver() {
    gameObject().Disposables().Add(Singleton<GameDocument>::Instance().paymentitem.SkipFirst().Subscribe(
        [this](const std::shared_ptr<ShopTable::Data>& entry) {
            if (!entry || !entry->issale || !IsSaleCounting()) return;
            StopCoroutine(saleCountdown);
            saleCountdown = {};
            SetShown(saleBtn, false);
        }));
}

void mainUI::WatchPackages() {
    const auto& packages = Player().paymentstate;
    SetShown(packageBtn, !packages.ContainsKey(EPaymentType::middle));
    gameObject().Disposables().Add(packages.ObserveAdd().Subscribe([this](const auto& added) {
        if (added.key == EPaymentType::middle && added.value) SetShown(packageBtn, false);
    }));
}

bool mainUI::IsSaleCounting() const {
    return saleCountdown && gameObject().engine().routines().IsRunning(saleCountdown);
}

platform::Routine mainUI::CoSideButtonAction() {
    co_await platform::WaitForSeconds(1.0);
    while (true) {
        ++arriveduitime;
        ++billinguitime;
        const int32_t waiting = WaitingVisitors();
        const int32_t top = TopLaneLevel();
        // A quiet park brings the visitors offer up again every 21 seconds, whether or not it is still up.
        if ((waiting > top && !IsShown(arrivedBtn) && arriveduitime > 30) ||
            (waiting <= 1 && arriveduitime > 20)) {
            SetShown(arrivedBtn, true);
            arriveduitime = 0;
        }
        if (waiting > top && !IsShown(billingBtn) && billinguitime > 30) {
            SetShown(billingBtn, true);
            billinguitime = 0;
        }
        co_await platform::WaitForSeconds(1.0);
    }
}

void mainUI::SelectSaleItem() {
    const auto& rows = ShopEntries();
    if (!rows || IsAnySaleBought(*rows)) {
        SetShown(saleBtn, false);
        return;
    }
    SetShown(saleBtn, true);
    const auto picked = PickSale();
    if (IsSaleCounting()) return;
    // With no sale left that still has a second to run there is nothing to count down, so the button goes
    // rather than restarting a finished countdown every second.
    const auto end =
        picked ? TimeZoneUtility::GetMilliTimeToUtc(picked->endtime) : TimeZoneUtility::UtcDateTime{};
    if (!picked || end - Now() < 1s) {
        SetShown(saleBtn, false);
        return;
    }
    countedSale = picked;
    saleCountdown = StartCoroutine(CoSaleBtn(end));
}

// A sale never offered yet is preferred, chosen at random, and gets its 48 hours from now; the shop group
// carries the new end into the save file. Otherwise the first sale already offered is taken again.
std::shared_ptr<ShopTable::Data> mainUI::PickSale() {
    std::vector<std::shared_ptr<ShopTable::Data>> fresh;
    std::shared_ptr<ShopTable::Data> firstOffered;
    for (const auto& [key, entry] : *ShopEntries()) {
        if (!entry->issale || entry->buycash) continue;
        if (entry->endtime == 0) {
            fresh.push_back(entry);
        } else if (!firstOffered) {
            firstOffered = entry;
        }
    }
    if (fresh.empty()) return firstOffered;
    const auto& picked =
        fresh[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(fresh.size())))];
    picked->endtime = TimeZoneUtility::GetNowMilliTime() + kSaleMilliseconds;
    return picked;
}

// The clock reads whole milliseconds and the present lies somewhere inside the current one, so the time left
// is a hair under what the milliseconds say: a sale offered this instant reads 23:59:59, not 00:00:00.
platform::Routine mainUI::CoSaleBtn(TimeZoneUtility::UtcDateTime time) {
    while (true) {
        Write(saleBtnText, SpanText(time - Now() - 1ms));
        co_await platform::WaitForSeconds(1.0);
        if (time - Now() < 1s) break;
    }
    saleCountdown = {};
    SelectSaleItem();
}

std::string mainUI::GoldText(double gold, double goldPerMinute) {
    return ExtensionMethods::Format(
        "{0}  <size=25>{1}/min</size>",
        {ExtensionMethods::ToCurrencyString(gold), ExtensionMethods::ToCurrencyString(goldPerMinute)});
}

std::string mainUI::SpanText(std::chrono::milliseconds span) { return TimeZoneUtility::SpanText(span); }
