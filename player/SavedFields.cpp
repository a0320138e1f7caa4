#include "player/SavedFields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Clock.h"

namespace {

using savedfield::Lanes;
using savedfield::Name;
using savedfield::OwnedItems;
using savedfield::Progress;
using savedfield::Value;
using Group = ESaveType;

// Gold beyond this is out of range: a few more doublings would make it infinite.
constexpr double kMaxGold = 1e300;

bool Gold(const double& gold, const User&) { return std::isfinite(gold) && gold >= 0 && gold <= kMaxGold; }
bool AnyBool(const bool&, const User&) { return true; }
template <typename T>
bool NotNegative(const T& value, const User&) { return value >= 0; }
bool AtLeastOne(const int32_t& level, const User&) { return level >= 1; }
bool WeekDay(const int32_t& day, const User&) { return day >= 0 && day <= 6; }
// The wait between buses is the base interval minus this level, and must stay above zero.
bool BusFrequency(const int32_t& level, const User& user) {
    return level >= 1 && level <= user.visitorfrequencyinitvalue - 1;
}
// A moment beyond the calendar (a clock run wild) would stop every timer that counts from it for good.
bool Moment(const int64_t& milliseconds, const User&) { return platform::Clock::IsUsableMoment(milliseconds); }

// The spins left and a paid spin still to pay go together (Roulette and CloseType), so a restart can neither
// lose nor repeat one. The shop's progress is written on leaving too, for its timed packages.
std::vector<SavedField> Rows() {
    return {
        {"name", {Group::Name}, Name{&User::name}},
        {"gold", {Group::Goods}, Value<double>{&User::gold, 500.0, Gold}},
        {"diamond", {Group::Goods}, Value<int32_t>{&User::diamond, 0, NotNegative}},
        {"items", {Group::Items, Group::FieldShop}, OwnedItems{&User::useritems}},
        {"billing", {Group::Billing}, Lanes{&User::billingkeypairs}},
        {"visitorsize", {Group::Visitor}, Value<int32_t>{&User::visitorsizelevel, 1, AtLeastOne}},
        {"visitorfrequency", {Group::Visitor}, Value<int32_t>{&User::visitorfrequencysizelevel, 1, BusFrequency}},
        {"offlinetime", {Group::CloseType}, Value<int64_t>{&User::offlinetime, 0, Moment}},
        {"attendday", {Group::CloseType}, Value<int32_t>{&User::attendday, 0, WeekDay}},
        {"attendtime", {Group::CloseType}, Value<int64_t>{&User::attendtime, 0, Moment}},
        {"attendcount", {Group::CloseType}, Value<int32_t>{&User::attendcount, 0, NotNegative}},
        {"roulettecount", {Group::CloseType, Group::Roulette}, Value<int32_t>{&User::roulettecount, 5, NotNegative}},
        {"roulettespin", {Group::CloseType, Group::Roulette}, Value<int32_t>{&User::roulettespin, 0, NotNegative}},
        {"adbillingtime", {Group::CloseType, Group::AdBilling}, Value<int64_t>{&User::adbillingtime, 0, Moment}},
        {"connectionsec", {Group::CloseType}, Value<int32_t>{&User::connectionsec, 0, NotNegative}},
        {"shop", {Group::CloseType, Group::Shop}, Progress<ShopRows>{&TableManager::ShopTable}},
        {"doublegoldcount", {Group::DoubleGold}, Value<int32_t>{&User::doublegoldcount, 0, NotNegative}},
        {"doublegoldtime", {Group::DoubleGold}, Value<int64_t>{&User::doublegoldtime, 0, Moment}},
        {"doublegoldgetreward", {Group::DoubleGold}, Value<bool>{&User::doublegoldgetreward, false, AnyBool}},
        {"diamondupgrade", {Group::DiamondUpgrade}, Progress<DiamondShopRows>{&TableManager::DiamondShopTable}},
        {"quest", {Group::Quest}, Progress<QuestRows>{&TableManager::QuestTable}},
        {"sequence", {Group::Sequence}, Progress<SequenceRows>{&TableManager::SequenceTable}},
    };
}

}  // namespace

bool SavedField::In(ESaveType group) const {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

const std::vector<SavedField>& SavedFields() {
    static const std::vector<SavedField> rows = Rows();
    return rows;
}

const SavedField& SavedFieldOf(const std::string& key) {
    const auto& rows = SavedFields();
    const auto found = std::find_if(rows.begin(), rows.end(), [&key](const SavedField& row) { return row.key == key; });
    if (found == rows.end()) throw std::logic_error("no saved field \"" + key + "\"");
    return *found;
}
