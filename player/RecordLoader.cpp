#include "player/RecordLoader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Log.h"
#include "platform/engine/Clock.h"
#include "player/PlayerName.h"
#include "player/RecordCodec.h"
#include "player/SaveKeys.h"
#include "player/SavedValue.h"
#include "player/SetAsideEntries.h"

namespace {

using EntryOutcome = SetAsideEntriesOutcome;

bool AnyBool(bool) { return true; }
bool NotNegative(auto value) { return value >= 0; }
bool AtLeastOne(int32_t level) { return level >= 1; }
// A moment beyond the calendar (a clock run wild) would stop every timer that counts from it for good.
bool Moment(int64_t milliseconds) { return platform::Clock::IsUsableMoment(milliseconds); }
bool Gold(double gold) { return std::isfinite(gold) && gold >= 0 && gold <= RecordLoader::kMaxGold; }

// The values of one owned item or one table record that no play can give.
bool InRange(const ItemTable::Data& item) {
    return item.level >= 0 && item.count >= 0 && item.happypoint >= 0 && item.fieldshopgettime >= 0;
}
bool InRange(const QuestTable::Data& quest) { return quest.count >= 0; }
bool InRange(const ShopTable::Data& entry) { return entry.endtime >= 0; }
bool InRange(const DiamondShopTable::Data& upgrade) { return upgrade.level >= 0; }
bool InRange(const SequenceTable::Data& milestone) { return milestone.count >= 0; }

}  // namespace

void RecordLoader::Load() {
    for (const auto& unreadable : _file.UnreadableKeys())
        Reset(unreadable.key, unreadable.reason, unreadable.droppedEntries == 0);
    Name();
    Field(_user.gold, SaveKeys::gold, Gold);
    Field(_user.diamond, SaveKeys::diamond, NotNegative<int32_t>);
    Items();
    Billing();
    Field(_user.visitorsizelevel, SaveKeys::visitorsize, AtLeastOne);
    // The wait between buses is the base interval minus this level, and must stay above zero.
    const int32_t fastest = _user.visitorfrequencyinitvalue - 1;
    Field(_user.visitorfrequencysizelevel, SaveKeys::visitorfrequency,
          [fastest](int32_t level) { return level >= 1 && level <= fastest; });
    Field(_user.offlinetime, SaveKeys::offlinetime, Moment);
    Field(_user.attendday, SaveKeys::attendday, [](int32_t day) { return day >= 0 && day <= 6; });
    Field(_user.attendcount, SaveKeys::attendcount, NotNegative<int32_t>);
    Field(_user.attendtime, SaveKeys::attendtime, Moment);
    Field(_user.doublegoldcount, SaveKeys::doublegoldcount, NotNegative<int32_t>);
    Field(_user.doublegoldtime, SaveKeys::doublegoldtime, Moment);
    Field(_user.doublegoldgetreward, SaveKeys::doublegoldgetreward, AnyBool);
    Field(_user.adbillingtime, SaveKeys::adbillingtime, Moment);
    Field(_user.roulettecount, SaveKeys::roulettecount, NotNegative<int32_t>);
    Field(_user.roulettespin, SaveKeys::roulettespin, NotNegative<int32_t>);
    Field(_user.connectionsec, SaveKeys::connectionsec, NotNegative<int32_t>);
    Progress(SaveKeys::quest, _tables.QuestTable);
    Progress(SaveKeys::shop, _tables.ShopTable);
    Progress(SaveKeys::diamondupgrade, _tables.DiamondShopTable);
    Progress(SaveKeys::sequence, _tables.SequenceTable);
    if (!_reset.empty()) {
        const auto kept = _file.KeepOriginalAside();
        if (!kept.ok) platform::Log::Error("The original save file could not be kept aside: " + kept.error);
    }
}

// A reset key leaves the file, so the next save of its group writes the record's value, and until then the
// file holds the starting value by holding nothing.
void RecordLoader::Reset(const std::string& key, const std::string& why, bool wholeKey) {
    platform::Log::Warning("save key \"" + key + "\" " + (wholeKey ? "was reset" : "lost entries") + ": " + why);
    if (wholeKey) _file.DeleteKey(key);
    if (std::find(_reset.begin(), _reset.end(), key) == _reset.end()) _reset.push_back(key);
}

// The name is shown on the HUD and the board as it stands: control characters and a length no input allows
// are taken out, as from a typed name; text that is not UTF-8 cannot be shown at all.
void RecordLoader::Name() {
    if (!_file.KeyExists(SaveKeys::name)) return;
    const std::optional<std::string> stored = _file.Load<std::string>(SaveKeys::name);
    if (!stored) return Reset(SaveKeys::name, "it holds a value of another type", true);
    const std::optional<std::string> kept = PlayerName::Stored(*stored);
    if (!kept) return Reset(SaveKeys::name, "it is not UTF-8 text", true);
    if (*kept != *stored) platform::Log::Warning("save key \"name\" held characters a name cannot have; they are left out");
    _user.name.SetValue(*kept);
}

template <platform::SaveEntryType T, typename InRange>
void RecordLoader::Field(platform::ReactiveProperty<T>& field, const char* key, InRange inRange) {
    if (!_file.KeyExists(key)) return;
    std::optional<T> value = _file.Load<T>(key);
    if (!value) return Reset(key, "it holds a value of another type", true);
    if (!inRange(*value)) return Reset(key, "its value is out of range", true);
    field.SetValue(std::move(*value));
}

void RecordLoader::Items() {
    std::size_t dropped = 0;
    SetAsideEntries<platform::RecordsByString>::Load(
        _file, SaveKeys::items, [this, &dropped](const std::string& key, const platform::SaveRecord& record) {
            const EntryOutcome outcome = AddItem(key, record);
            dropped += outcome == EntryOutcome::Dropped;
            return outcome;
        });
    if (dropped > 0) Reset(SaveKeys::items, std::to_string(dropped) + " items with values out of range", false);
}

// The item's columns come from the current item table and only its own state from the save, so a renamed or
// re-priced item shows the new table's values with the player's level.
SetAsideEntriesOutcome RecordLoader::AddItem(const std::string& key, const platform::SaveRecord& record) {
    ItemTable::Data state;
    if (!RecordCodec::Read(record, state) || state.instanceid != key || !_tables.ItemTable) return EntryOutcome::Aside;
    if (!InRange(state)) return EntryOutcome::Dropped;
    const auto* itemTemplate = _tables.ItemTable->find(state.key_id);
    if (itemTemplate == nullptr || !*itemTemplate) return EntryOutcome::Aside;
    auto item = std::make_shared<ItemTable::Data>(**itemTemplate);
    item->SetData(state);
    _user.useritems.insert_or_assign(state.instanceid, std::move(item));
    return EntryOutcome::Taken;
}

// The saved lanes replace the whole dictionary, starting lanes included. Lanes other than 1 to 4, or a
// negative level, are no park the game can show: the starting lanes stay.
void RecordLoader::Billing() {
    if (!_file.KeyExists(SaveKeys::billing)) return;
    const auto saved = _file.Load<platform::IntsByInt>(SaveKeys::billing);
    if (!saved) return Reset(SaveKeys::billing, "it holds a value of another type", true);
    const bool inRange = std::all_of(saved->begin(), saved->end(), [](const auto& lane) {
        return lane.first >= 1 && lane.first <= 4 && lane.second >= 0;
    });
    if (!inRange) return Reset(SaveKeys::billing, "a lane or level is out of range", true);
    platform::ReactiveDictionary<int32_t, int32_t> lanes;
    for (const auto& [lane, level] : *saved) lanes.Add(lane, level);
    _user.billingkeypairs = std::move(lanes);
}

template <typename Data>
void RecordLoader::Progress(const char* key,
                            const std::shared_ptr<platform::OrderedMap<int, std::shared_ptr<Data>>>& rows) {
    std::size_t dropped = 0;
    SetAsideEntries<platform::RecordsByInt>::Load(
        _file, key, [&rows, &dropped](int32_t tableKey, const platform::SaveRecord& record) {
            const auto* found = rows ? rows->find(tableKey) : nullptr;
            if (found == nullptr || !*found) return EntryOutcome::Aside;
            Data state;
            if (!RecordCodec::Read(record, state)) return EntryOutcome::Aside;
            if (!InRange(state)) {
                ++dropped;
                return EntryOutcome::Dropped;
            }
            (*found)->SetData(state);
            return EntryOutcome::Taken;
        });
    if (dropped > 0) Reset(key, std::to_string(dropped) + " records with values out of range", false);
}
