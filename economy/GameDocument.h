#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include <functional>
#include <memory>

#include "economy/EGoodsType.h"
#include "economy/EUIState.h"
#include "economy/RecentEarnings.h"
#include "platform/OrderedMap.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "tables/ItemTable.h"
#include "tables/ShopTable.h"
#include "holders/Singleton.h"
#include "tables/TableEnums.h"

class BillingPointController;
class HumanController;
class ZooPlaneController;

// The game's shared run-time state and the operations every rule goes through when it changes the player's
// wealth: gold and diamonds change only through ChangeGoods, items are granted through PaymentItem.
class GameDocument {
    friend class Singleton<GameDocument>;

public:
    GameDocument(const GameDocument&) = delete;
    GameDocument& operator=(const GameDocument&) = delete;

    bool IsTutorial = false;
    std::string PrevScene;
    std::string CurrentScene;
    // The park's registers, filled once by the main scene: lanes in lane order (element i is lane i + 1),
    // the visitors now in the park, and the enclosures by key.
    platform::ReactiveCollection<BillingPointController*> billingPointList;
    platform::ReactiveProperty<bool> IsCompleteLoadedUI{false};
    platform::ReactiveCollection<HumanController*> activeHumanList;
    platform::OrderedMap<int, ZooPlaneController*> zooList;
    platform::ReactiveProperty<EUIState> uiState{EUIState::None};
    // The lanes' takings of the last minutes, by game time.
    RecentEarnings recentEarnings;
    // Each shop entry handed to the player, announced even when it is the same entry again.
    platform::ReactiveProperty<std::shared_ptr<ShopTable::Data>> paymentitem;

    // The local ad service's identifiers (settings of the build).
    static constexpr const char* GetAppID = "tuskara-local-ads";
    static constexpr const char* GetRewardAdUnitID = "tuskara-local-rewarded";
    // Where the packed content (the art bundles) is found.
    std::string GetDataPath() const;

    // The items that stand for gold and diamonds when they are announced.
    static constexpr int kGoldItemKey = 9;
    static constexpr int kDiamondItemKey = 10;
    // The item-table record of `key`, or nothing when the table lacks it.
    static std::shared_ptr<ItemTable::Data> GetItemRecord(int key);

    // Gives (count > 0) or takes (count < 0) gold or diamonds. A payment the player cannot afford changes
    // nothing: it shows "goods_shortage_msg" with what is missing (ShortageText) and `complete` does not run. `complete` runs before the goods
    // are saved, which happens every time.
    void ChangeGoods(EGoodsType type, double count, bool noti = false, std::function<void()> complete = {});
    // Grants an item: a stackable one already owned is raised (an animal's level, another item's count);
    // otherwise a new owned copy is added.
    void PaymentItem(const ItemTable::Data& targetitem);
    // The daily reset, run when the daily attendance is taken; it saves nothing itself.
    void InitVariable();
    // Counts a game event for the quests; for UpgradeAnimal `count` carries the animal's item key and
    // `times` how many levels it rose. A count stops at the top of its 32-bit range.
    void SetQuest(EQuestType type, int32_t count, EQuestDailyType dailytype = EQuestDailyType::None, int32_t times = 1);
    // Counts a game event `times` times for the milestones; `itemkey` names the animal of GetAnimal.
    void SetSequence(ESequenceType type, int32_t itemkey = 0, int32_t times = 1);
    // The shortage box's text for a price of `price` against `balance`: what is missing and, for gold, when
    // the lanes' takings of the last minutes will have paid it.
    std::string ShortageText(EGoodsType type, double price, double balance) const;
    // Announced after every milestone count, so the milestone panel redraws its current milestone.
    platform::Subject<platform::Unit> sequenceChanged;

    // While the tutorial runs, tells its screen ("tutorial") that the player did step `text`.
    void NextTutorial(const std::string& text);
    void PlaySound(const std::string& name);
    void StopSound();
    void ShowLoadingImage();
    void HideLoadingImage();
    void LogEvent(const std::string& log);

    // The economy. These read the player record, the tables and the clock and change nothing. A lane
    // number missing from the record's lanes, a diamond upgrade 3 or 4 missing from its table or an owned
    // animal without its zoo record throws std::out_of_range: a content error that stops the calling rule.

    // The owned animals' income per minute plus the park's own 50.
    static double GetGoldPerMinute();
    // Gold one visitor pays at a lane: a quarter of the income per billing time of the slowest lane, plus
    // the ticket upgrade (diamond upgrade 4); twice that while double gold lasts.
    static double GetTicketCost();
    // Seconds lane `idx` (numbered from 1) needs per visitor.
    static float GetBillingTime(int32_t idx);
    // Visitors per minute a lane of `level` serves.
    static double GetCashierTime(int32_t level);
    // Price of opening lane `pos` (at `level` 0) or of raising it from `level`.
    static double GetCashierCost(int32_t pos, int32_t level);
    // Price of the next bus-size upgrade from `level`.
    static double BusArrivedSizeCost(int32_t level);
    // Price of the next bus-frequency upgrade from `level`.
    static double BusFrequencyCost(int32_t level);
    // Visitors a bus of size `level` brings: 4 x level - 3.
    static int32_t MakeHumanNumber(int32_t level);
    // A tenth of the income for the minutes since the player left, at most 120 (600 with the offline
    // package). Never negative: a clock set back before the leaving time gives 0.
    static double GetOfflineRewardCount();
    // The most minutes of absence that count: 120, or 600 with the offline package.
    static double GetOfflineCapMinutes();
    // A field shop's takings after `sec` seconds (at most two hours' worth), raised by its diamond upgrade
    // of `level`.
    static double GetShopGold(int32_t level, double sec);
    // A field shop fills for this long after it was emptied, then holds what it has.
    static constexpr double kShopFullSeconds = 7200.0;
    // The element (lane number - 1) of the lane a new visitor joins, given every lane's queue length in
    // lane order: the open lane with the shortest queue, the lower number on a tie, lane 1 unless another
    // open lane's queue is shorter.
    static std::size_t GetMinBillingPointIndex(std::span<const std::size_t> queueLengths);
    // Whether the advertisement's fast billing is running.
    static bool IsBillingPass();

protected:
    GameDocument();

private:
    void OnUIStateChanged(EUIState state);
    void ChangeDiamond(double count, bool noti);
    void ChangeGold(double count, bool noti);

    platform::Disposable _uiStateWatch;  // lives as long as the document
};
