#include "player/RecordLoader.h"

#include <utility>

#include "player/RecordCodec.h"
#include "player/SaveKeys.h"
#include "player/SavedValue.h"
#include "player/SetAsideEntries.h"

void RecordLoader::Load() {
    Field(_user.name, SaveKeys::name);
    Field(_user.gold, SaveKeys::gold);
    Field(_user.diamond, SaveKeys::diamond);
    Items();
    Billing();
    Field(_user.visitorsizelevel, SaveKeys::visitorsize);
    Field(_user.visitorfrequencysizelevel, SaveKeys::visitorfrequency);
    Field(_user.offlinetime, SaveKeys::offlinetime);
    Field(_user.attendday, SaveKeys::attendday);
    Field(_user.attendcount, SaveKeys::attendcount);
    Field(_user.attendtime, SaveKeys::attendtime);
    Field(_user.doublegoldcount, SaveKeys::doublegoldcount);
    Field(_user.doublegoldtime, SaveKeys::doublegoldtime);
    Field(_user.doublegoldgetreward, SaveKeys::doublegoldgetreward);
    Field(_user.adbillingtime, SaveKeys::adbillingtime);
    Field(_user.roulettecount, SaveKeys::roulettecount);
    Field(_user.roulettespin, SaveKeys::roulettespin);
    Field(_user.connectionsec, SaveKeys::connectionsec);
    Progress(SaveKeys::quest, _tables.QuestTable);
    Progress(SaveKeys::shop, _tables.ShopTable);
    Progress(SaveKeys::diamondupgrade, _tables.DiamondShopTable);
    Progress(SaveKeys::sequence, _tables.SequenceTable);
}

template <platform::SaveEntryType T>
void RecordLoader::Field(platform::ReactiveProperty<T>& field, const char* key) {
    if (auto value = SavedValue::Read<T>(_file, key)) field.SetValue(std::move(*value));
}

void RecordLoader::Items() {
    SetAsideEntries<platform::RecordsByString>::Load(
        _file, SaveKeys::items,
        [this](const std::string& key, const platform::SaveRecord& record) { return AddItem(key, record); });
}

// The item's columns come from the current item table and only its own state from the save, so a renamed or
// re-priced item shows the new table's values with the player's level.
bool RecordLoader::AddItem(const std::string& key, const platform::SaveRecord& record) {
    ItemTable::Data state;
    if (!RecordCodec::Read(record, state) || state.instanceid != key || !_tables.ItemTable) return false;
    const auto* itemTemplate = _tables.ItemTable->find(state.key_id);
    if (itemTemplate == nullptr || !*itemTemplate) return false;
    auto item = std::make_shared<ItemTable::Data>(**itemTemplate);
    item->SetData(state);
    _user.useritems.insert_or_assign(state.instanceid, std::move(item));
    return true;
}

// The saved lanes replace the whole dictionary, starting lanes included.
void RecordLoader::Billing() {
    const auto saved = SavedValue::Read<platform::IntsByInt>(_file, SaveKeys::billing);
    if (!saved) return;
    platform::ReactiveDictionary<int32_t, int32_t> lanes;
    for (const auto& [lane, level] : *saved) lanes.Add(lane, level);
    _user.billingkeypairs = std::move(lanes);
}

template <typename Data>
void RecordLoader::Progress(const char* key,
                            const std::shared_ptr<platform::OrderedMap<int, std::shared_ptr<Data>>>& rows) {
    SetAsideEntries<platform::RecordsByInt>::Load(
        _file, key, [&rows](int32_t tableKey, const platform::SaveRecord& record) {
            const auto* found = rows ? rows->find(tableKey) : nullptr;
            if (found == nullptr || !*found) return false;
            Data state;
            if (!RecordCodec::Read(record, state)) return false;
            (*found)->SetData(state);
            return true;
        });
}
