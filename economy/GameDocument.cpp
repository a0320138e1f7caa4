#include "economy/GameDocument.h"

#include <chrono>
#include <cmath>
#include <vector>
#include <sstream>

#include "economy/ExtensionMethods.h"
#include "economy/PlayerNotices.h"
#include "economy/PurchaseHints.h"
#include "economy/RouletteRules.h"
#include "economy/TimeZoneUtility.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameTime.h"
#include "platform/resources/TextResources.h"
#include "platform/services/Analytics.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kCategory = "SceneMain";

// A diamond amount as the toast shows it: a whole number, or the number as written when it has a fraction.
std::string PlainNumber(double count) {
    std::ostringstream text;
    if (count == std::trunc(count) && std::abs(count) < 1e15) {
        text << static_cast<long long>(count);
    } else {
        text << count;
    }
    return text.str();
}

void SaveGroup(ESaveType type) { Singleton<SaveLoadController>::Instance().SavePlayer(type); }

}  // namespace

GameDocument::GameDocument() {
    _uiStateWatch = uiState.SkipFirst().Subscribe([this](EUIState state) { OnUIStateChanged(state); });
}

std::shared_ptr<ItemTable::Data> GameDocument::GetItemRecord(int key) {
    const auto& items = Singleton<TableManager>::Instance().ItemTable;
    const auto* found = items ? items->find(key) : nullptr;
    return found != nullptr ? *found : nullptr;
}

// On the desktop the packed content is the content folder the game was started with.
std::string GameDocument::GetDataPath() const { return platform::TextResources::Root().string(); }

// The around view pushes the HUD, the milestone panel and the enclosure screen aside; closing it brings
// normal play back with the enclosure screen on top of a fresh history.
void GameDocument::OnUIStateChanged(EUIState state) {
    auto& screens = platform::ScreenRegistry::Current();
    if (state == EUIState::Screenshot) {
        screens.HideUiElement("sequence", kCategory, false, false);
        screens.HideUiElement("main", kCategory, false, false);
        screens.HideUiElement("zooinfo", kCategory, true, false);
        screens.ShowUiElement("aroundview", kCategory, true, false);
    } else if (state == EUIState::UI) {
        screens.ShowUiElement("sequence", kCategory, false, false);
        screens.ShowUiElement("main", kCategory, false, false);
        screens.ClearNavigationHistory();
        screens.ShowUiElement("zooinfo", kCategory, true, false);
    }
}

std::string GameDocument::ShortageText(EGoodsType type, double price, double balance) const {
    const auto GetTranslateText = [](const std::string& term) { return ExtensionMethods::GetTranslateText(term); };
    const auto Format = [](const std::string& format, const std::vector<std::string>& arguments) {
        return ExtensionMethods::Format(format, arguments);
    };
    const double missing = PurchaseHints::Missing(price, balance);
    const bool gold = type == EGoodsType::Gold;
    std::string text = GetTranslateText("goods_shortage_msg") + "\n" +
                       Format(GetTranslateText(gold ? "goods_missing_gold" : "goods_missing_diamond"),
                              {ExtensionMethods::ToCurrencyString(missing)});
    if (!gold) return text;
    // Outside a running park (a rule checked on its own) nothing has been earned.
    const double perMinute = platform::Engine::HasCurrent() ? recentEarnings.PerMinute(platform::Time::time()) : 0.0;
    const auto seconds = PurchaseHints::SecondsUntilAffordable(price, balance, perMinute);
    if (!seconds) return text + "\n" + GetTranslateText("goods_ready_never");
    const auto wait = std::chrono::milliseconds(static_cast<int64_t>(std::ceil(*seconds)) * 1000);
    return text + "\n" +
           Format(GetTranslateText("goods_ready_in"),
                  {ExtensionMethods::ToCurrencyString(perMinute), TimeZoneUtility::SpanText(wait)});
}

void GameDocument::ChangeGoods(EGoodsType type, double count, bool noti, std::function<void()> complete) {
    User& user = Singleton<DataManager>::Instance().USER;
    const double balance = type == EGoodsType::Diamond ? static_cast<double>(user.diamond.Value())
                           : type == EGoodsType::Gold  ? user.gold.Value()
                                                       : 0.0;
    if (type != EGoodsType::None && count < 0 && balance - std::abs(count) < 0) {
        PlayerNotices::ShowMessage(ShortageText(type, std::abs(count), balance));
        SaveGroup(ESaveType::Goods);
        return;
    }
    if (type == EGoodsType::Diamond) ChangeDiamond(count, noti);
    if (type == EGoodsType::Gold) ChangeGold(count, noti);
    if (type != EGoodsType::None && count < 0) PlaySound("Buy");
    if (complete) complete();
    SaveGroup(ESaveType::Goods);
    // What the player pays for or collects must survive a crash; ticket income (gold without a notice)
    // reaches storage with the next regular write.
    const bool paidOrCollected = count < 0 || type == EGoodsType::Diamond || noti;
    if (type != EGoodsType::None && paidOrCollected) Singleton<SaveLoadController>::Instance().SyncSoon();
}

void GameDocument::ChangeDiamond(double count, bool noti) {
    User& user = Singleton<DataManager>::Instance().USER;
    // Truncated toward zero, like the whole diamonds a pack gives: taking 2.7 takes 2.
    user.diamond.SetValue(user.diamond.Value() + static_cast<int32_t>(count));
    if (noti) PlayerNotices::ShowItemGet(GetItemRecord(kDiamondItemKey), PlainNumber(count));
}

void GameDocument::ChangeGold(double count, bool noti) {
    User& user = Singleton<DataManager>::Instance().USER;
    user.gold.SetValue(user.gold.Value() + count);
    if (noti) PlayerNotices::ShowItemGet(GetItemRecord(kGoldItemKey), ExtensionMethods::ToCurrencyString(count));
}

void GameDocument::PaymentItem(const ItemTable::Data& targetitem) {
    User& user = Singleton<DataManager>::Instance().USER;
    if (targetitem.stack) {
        for (auto& [id, owned] : user.useritems) {
            if (owned->key != targetitem.key) continue;
            // Buying an animal again is its next level.
            if (owned->type == EItemType::Zoo) {
                ++owned->level;
            } else {
                ++owned->count;
            }
            SaveGroup(ESaveType::Items);
            return;
        }
    }
    auto item = std::make_shared<ItemTable::Data>(targetitem);
    user.useritems.insert(item->instanceid, item);
    SaveGroup(ESaveType::Items);
}

void GameDocument::InitVariable() {
    User& user = Singleton<DataManager>::Instance().USER;
    user.roulettecount.SetValue(RouletteRules::kSpinsPerDay);
    if (const auto& quests = Singleton<TableManager>::Instance().QuestTable) {
        for (auto& [key, quest] : *quests) {
            if (quest->daily) quest->Clear();
        }
    }
    user.doublegoldcount.SetValue(0);
    user.doublegoldgetreward.SetValue(false);
    user.connectionsec.SetValue(0);
}

void GameDocument::NextTutorial(const std::string& text) {
    if (IsTutorial) PlayerNotices::NextTutorialStep(text);
}

void GameDocument::PlaySound(const std::string& name) { platform::SoundPlayer::Current().Play(name); }

void GameDocument::StopSound() {
    platform::SoundPlayer::Current().StopBus("background");
    platform::SoundPlayer::Current().StopBus("fx");
}

void GameDocument::ShowLoadingImage() { platform::ScreenRegistry::Current().ShowUiElement("Loading", kCategory, false, false); }

void GameDocument::HideLoadingImage() { platform::ScreenRegistry::Current().HideUiElement("Loading", kCategory, false, false); }

void GameDocument::LogEvent(const std::string& log) { platform::Analytics::Current().LogEvent(log); }
