#include "cli/BalancePlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "economy/AttendanceRules.h"
#include "economy/DoubleGoldRules.h"
#include "economy/FieldShopRules.h"
#include "economy/GameDocument.h"
#include "economy/ItemFormulas.h"
#include "economy/OfflineRules.h"
#include "platform/engine/Clock.h"
#include "player/DataManager.h"
#include "player/RecordReset.h"
#include "tables/TableManager.h"

namespace {

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kHourMs = 3600 * kSecondMs;
constexpr int64_t kDayMs = 24 * kHourMs;
constexpr int64_t kWakingMs = 14 * kHourMs;  // sessions spread over the player's waking day from the start
constexpr double kShortestStepSeconds = 1.0;

User& Player() {
    return Singleton<DataManager>::Instance().USER;
}

// Gold per minute the park would earn after `purchase`, with the income of the moment `earned` at the
// ticket `ticket` and the HUD's `shown`. The ticket follows the HUD's figure and the slowest lane.
double EarnedAfter(const Purchase& purchase, const ParkEarnings& park, double earned, double ticket, double shown) {
    ParkLevels levels = ParkLevels::Current();
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            double gained = 0.0;
            std::shared_ptr<ItemTable::Data> owned;
            for (const auto& [id, item] : Player().useritems)
                if (item->type == EItemType::Zoo && item->key == purchase.target) owned = item;
            if (owned) {
                auto raised = owned->Clone();
                raised->level += 1;
                gained = ItemFormulas::GetPerGold(*raised) - ItemFormulas::GetPerGold(*owned);
            } else if (const auto& items = Singleton<TableManager>::Instance().ItemTable) {
                gained = ItemFormulas::GetPerGold(*items->at(purchase.target));
            }
            return earned * (shown + gained) / shown;
        }
        case Purchase::Kind::Lane: {
            const float before = levels.SlowestBillingTime();
            for (auto& [lane, level] : levels.lanes)
                if (lane == purchase.target) level += 1;
            return park.ServedPerMinute(levels) * ticket * before / levels.SlowestBillingTime();
        }
        case Purchase::Kind::BusSize:
            levels.busSize += 1;
            break;
        case Purchase::Kind::BusFrequency:
            levels.busFrequency += 1;
            break;
        case Purchase::Kind::DiamondUpgrade:
            break;  // never offered for gold
    }
    return park.ServedPerMinute(levels) * ticket;
}

// What a strategy thinks of a purchase now: the higher, the sooner it is bought.
double Score(BalanceSettings::Strategy strategy, const Purchase& purchase, const ParkEarnings& park) {
    const double price = ParkPurchases::Price(purchase);
    if (strategy == BalanceSettings::Strategy::Cheapest) return -price;
    const double earned = park.EarnedPerMinute();
    const double gained = EarnedAfter(purchase, park, earned, GameDocument::GetTicketCost(),
                                      GameDocument::GetGoldPerMinute()) - earned;
    return gained / price;
}

std::optional<Purchase> NextAnimal() {
    for (const Purchase& purchase : ParkPurchases::Offered())
        if (purchase.kind == Purchase::Kind::Animal && ParkPurchases::Level(purchase) == 0) return purchase;
    return std::nullopt;
}

// The strategy's pick and the score of the runner-up, below which a repeated purchase of the pick stops.
struct Choice {
    Purchase purchase;
    double runnerUp = -std::numeric_limits<double>::infinity();
    bool repeatable = true;
};

std::optional<Choice> Choose(BalanceSettings::Strategy strategy, const ParkEarnings& park) {
    if (strategy == BalanceSettings::Strategy::Saver) {
        if (auto animal = NextAnimal()) return Choice{*animal, 0.0, false};
        strategy = BalanceSettings::Strategy::Greedy;
    }
    std::optional<Choice> best;
    double bestScore = 0.0, bestPrice = 0.0;
    for (const Purchase& purchase : ParkPurchases::Offered()) {
        const double price = ParkPurchases::Price(purchase);
        if (!(price > 0.0) || !std::isfinite(price)) continue;
        const double score = Score(strategy, purchase, park);
        if (!best || score > bestScore || (score == bestScore && price < bestPrice)) {
            if (best) best->runnerUp = bestScore;
            const double runnerUp = best ? bestScore : -std::numeric_limits<double>::infinity();
            best = Choice{purchase, runnerUp, true};
            bestScore = score;
            bestPrice = price;
        } else {
            best->runnerUp = std::max(best->runnerUp, score);
        }
    }
    if (best) best->repeatable = strategy != BalanceSettings::Strategy::Saver;
    return best;
}

// One simulated player over the days, the record and the clock moved as the game would move them.
class PacingRun {
public:
    PacingRun(const BalanceSettings& settings, const ParkEarnings& park) : _settings(settings), _park(park) {}

    PacingResult Play() {
        const int64_t spacing = _settings.sessionsPerDay * _settings.sessionMinutes * 60'000.0 <= kWakingMs
                                    ? kWakingMs / _settings.sessionsPerDay
                                    : kDayMs / _settings.sessionsPerDay;
        for (int day = 0; day < _settings.days; ++day)
            for (int session = 0; session < _settings.sessionsPerDay; ++session)
                PlaySession(_settings.start + day * kDayMs + session * spacing);
        _result.finalGold = Player().gold.Value();
        _result.diamonds = Player().diamond.Value();
        return std::move(_result);
    }

private:
    void PlaySession(int64_t start) {
        platform::Clock::Pin(start);
        SessionRecord record;
        record.day = static_cast<double>(start - _settings.start) / kDayMs;
        record.minutes = _settings.sessionMinutes;
        if (Player().offlinetime.Value() != 0) record.offlineGold = CollectOffline();
        TakeAttendanceIfDue();
        if (_settings.ads) record.fieldShopGold = CollectFieldShops();
        record.liveGold = PlayLive(start);
        record.shownPerMinute = GameDocument::GetGoldPerMinute();
        Player().offlinetime.SetValue(platform::Clock::NowMilliseconds());
        _result.sessions.push_back(record);
    }

    double CollectOffline() { return OfflineRules::Collect(_settings.ads ? OfflineRules::kAdTimes : 1.0, false); }

    // The first session of a calendar day takes the attendance (twice the diamonds with an ad); with ads
    // watched, the day's double-gold ads follow.
    void TakeAttendanceIfDue() {
        if (!AttendanceRules::IsDue()) return;
        AttendanceRules::Take(_settings.ads, false);
        if (!_settings.ads) return;
        for (int32_t ad = 0; ad < DoubleGoldRules::kAdsPerDay; ++ad) DoubleGoldRules::AddPeriod(platform::Clock::NowMilliseconds());
    }

    // With ads watched, each field shop is emptied at the start of a session.
    static double CollectFieldShops() {
        double takings = 0.0;
        for (const auto& [id, item] : Player().useritems) {
            if (item->type != EItemType::FieldShop) continue;
            const int32_t level = FieldShopRules::UpgradeLevel(FieldShopRules::UpgradeName(*item)).value_or(0);
            const double gold = std::max(0.0, FieldShopRules::Takings(*item, level));
            FieldShopRules::Collect(*item, gold, false);
            takings += gold;
        }
        return takings;
    }

    // Live play from `start`: no ticket until the first bus's visitor is billed, then the park's income,
    // with a purchase whenever the strategy's next one is affordable.
    double PlayLive(int64_t start) {
        const double length = _settings.sessionMinutes * 60.0;
        const double interval = std::max(1, Player().visitorfrequencyinitvalue - Player().visitorfrequencysizelevel.Value());
        double now = 0.0;  // seconds into the session
        double live = 0.0;
        BuyAffordable();
        now = std::min(length, std::max(0.0, _park.FirstTicketSeconds() - interval / 2.0));
        _playedSeconds += now;
        while (now < length) {
            platform::Clock::Pin(start + static_cast<int64_t>(std::llround(now * 1000.0)));
            const double rate = _park.EarnedPerMinute() / 60.0;
            double until = length;
            // Double gold ends within the session: the rate halves there.
            const double doubleEnd = static_cast<double>(Player().doublegoldtime.Value() - start) / 1000.0;
            if (doubleEnd > now && doubleEnd < until) until = doubleEnd;
            const auto next = ChoosePurchase(_settings.strategy, _park);
            if (next && rate > 0.0) {
                const double need = ParkPurchases::Price(*next) - Player().gold.Value();
                // At least a second of play between two looks: a rich park affords something every frame.
                until = std::min(until, now + std::max(kShortestStepSeconds, need / rate));
            }
            const double earned = rate * (until - now);
            live += earned;
            Give(earned);
            _playedSeconds += until - now;
            now = until;
            platform::Clock::Pin(start + static_cast<int64_t>(std::llround(now * 1000.0)));
            BuyAffordable();
        }
        return live;
    }

    // Buys what the strategy wants for as long as the gold lasts. A pick is bought again without asking
    // about every other purchase while it still scores above the runner-up (raising one animal a hundred
    // levels in a moment); purchases of one thing in one moment make one row.
    void BuyAffordable() {
        _rowsThisMoment.clear();
        while (auto choice = Choose(_settings.strategy, _park)) {
            if (!Afford(choice->purchase)) return;
            do {
                const double price = ParkPurchases::Price(choice->purchase);
                CoverSliver(price);
                if (!ParkPurchases::Buy(choice->purchase)) return;
                Record(choice->purchase, price);
                if (choice->repeatable && choice->purchase.kind == Purchase::Kind::Animal) RaiseInBulk(*choice);
            } while (choice->repeatable && ParkPurchases::Available(choice->purchase) && Afford(choice->purchase) &&
                     Score(_settings.strategy, choice->purchase, _park) >= choice->runnerUp);
        }
    }

    // An animal's score only grows with its level (its income grows with the square of the level, its
    // price linearly), so greedy raises it as far as the gold goes; cheapest until it costs more than the
    // runner-up.
    void RaiseInBulk(const Choice& choice) {
        std::shared_ptr<ItemTable::Data> owned;
        for (const auto& [id, item] : Player().useritems)
            if (item->type == EItemType::Zoo && item->key == choice.purchase.target) owned = item;
        if (!owned || owned->level < 2) return;
        int64_t limit = std::numeric_limits<int32_t>::max() - int64_t{owned->level};
        if (_settings.strategy == BalanceSettings::Strategy::Cheapest && owned->zooTable) {
            const double step = std::trunc(owned->zooTable->initcost / 10.0);
            if (step > 0.0)
                limit = std::min(limit, static_cast<int64_t>(std::floor((-choice.runnerUp - owned->zooTable->initcost) / step)) -
                                            owned->level + 1);
        }
        const int64_t count = ParkPurchases::Affordable(choice.purchase, Player().gold.Value(), limit);
        if (count <= 0) return;
        const double price = ParkPurchases::Price(choice.purchase, count);
        if (ParkPurchases::Buy(choice.purchase, count)) Record(choice.purchase, price);
    }

    // A sliver short is the rounding of the jump to the moment the purchase became affordable: the jump's
    // takings make it up.
    static void CoverSliver(double price) {
        const double gold = Player().gold.Value();
        if (gold < price) Give(price - gold);
    }

    static bool Afford(const Purchase& purchase) {
        const double price = ParkPurchases::Price(purchase);
        // A sliver short is the rounding of the jump, not a wait.
        return std::isfinite(price) && Player().gold.Value() + 1e-9 * price >= price;
    }

    void Record(const Purchase& purchase, double price) {
        for (std::size_t index : _rowsThisMoment) {
            PacingRow& row = _result.purchases[index];
            if (row.purchase != purchase) continue;
            row.level = ParkPurchases::Level(purchase);
            row.price += price;
            row.shownPerMinute = GameDocument::GetGoldPerMinute();
            row.earnedPerMinute = _park.EarnedPerMinute();
            return;
        }
        _rowsThisMoment.push_back(_result.purchases.size());
        PacingRow row;
        row.playedMinutes = _playedSeconds / 60.0;
        row.day = static_cast<double>(platform::Clock::NowMilliseconds() - _settings.start) / kDayMs;
        row.purchase = purchase;
        row.what = ParkPurchases::Describe(purchase);
        row.level = ParkPurchases::Level(purchase);
        row.price = price;
        row.shownPerMinute = GameDocument::GetGoldPerMinute();
        row.earnedPerMinute = _park.EarnedPerMinute();
        _result.purchases.push_back(std::move(row));
    }

    static void Give(double gold) { Singleton<GameDocument>::Instance().ChangeGoods(EGoodsType::Gold, gold); }

    const BalanceSettings& _settings;
    const ParkEarnings& _park;
    PacingResult _result;
    double _playedSeconds = 0.0;
    std::vector<std::size_t> _rowsThisMoment;
};

}  // namespace

std::optional<Purchase> ChoosePurchase(BalanceSettings::Strategy strategy, const ParkEarnings& park) {
    const auto choice = Choose(strategy, park);
    if (!choice) return std::nullopt;
    return choice->purchase;
}

void ResetToNewPark() {
    User& user = Player();
    ResetRecord(user);
    user.visitorfrequencyinitvalue = User{}.visitorfrequencyinitvalue;
    user.paymentstate = {};
}

PacingResult PlayPacing(const BalanceSettings& settings, const ParkEarnings& park) {
    ResetToNewPark();
    const double shown = GameDocument::GetGoldPerMinute();
    const double earned = park.EarnedPerMinute();
    PacingRun run(settings, park);
    PacingResult result = run.Play();
    result.newParkShownPerMinute = shown;
    result.newParkEarnedPerMinute = earned;
    platform::Clock::Unpin();
    return result;
}
