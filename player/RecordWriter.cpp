/*
 * Write picks the keys of one save group and copies their current values from the record or the
 * table rows into the contents of the save file. Bringing those contents to disk is a separate
 * step, done by SaveLoadController. Some keys belong to more than one group, and those groups
 * share a helper or repeat the same call. Key names and value types have to agree with
 * RecordLoader, which resets a key that holds another type.
 */
#include "player/RecordWriter.h"

#include <string>
#include <utility>

#include "player/RecordCodec.h"
#include "player/SaveKeys.h"

void RecordWriter::Write(ESaveType type) {
    // There is no default case: a value outside the enumeration matches nothing and falls through
    // to the end without writing.
    switch (type) {
        case ESaveType::None:
        case ESaveType::AdTime:
            return;
        case ESaveType::Goods:
            return Goods();
        // A field shop's last collection time is part of its item's record, so both groups write
        // the whole item map.
        case ESaveType::Items:
        case ESaveType::FieldShop:
            return Items();
        case ESaveType::Billing:
            return Billing();
        case ESaveType::Visitor:
            return Visitor();
        case ESaveType::CloseType:
            return CloseType();
        case ESaveType::DoubleGold:
            return DoubleGold();
        case ESaveType::DiamondUpgrade:
            return Progress(SaveKeys::diamondupgrade, _tables.DiamondShopTable);
        case ESaveType::Quest:
            return Progress(SaveKeys::quest, _tables.QuestTable);
        case ESaveType::Shop:
            return Progress(SaveKeys::shop, _tables.ShopTable);
        case ESaveType::AdBilling:
            return _file.Save<int64_t>(SaveKeys::adbillingtime, _user.adbillingtime.Value());
        case ESaveType::Roulette:
            return Roulette();
        case ESaveType::Sequence:
            return Progress(SaveKeys::sequence, _tables.SequenceTable);
        case ESaveType::Name:
            return _file.Save<std::string>(SaveKeys::name, _user.name.Value());
    }
}

void RecordWriter::Goods() {
    // The types are spelled out because they decide what is stored: gold saved as an integer would
    // be refused by the loader, which asks for a double.
    _file.Save<double>(SaveKeys::gold, _user.gold.Value());
    _file.Save<int32_t>(SaveKeys::diamond, _user.diamond.Value());
}

// Items the loader set aside stay under their own key, which this leaves alone.
void RecordWriter::Items() {
    // The map is built anew from the owned items, so an item that has left the record also leaves
    // the file. Each owned item pointer must be non-null, since it is dereferenced unchecked.
    platform::RecordsByString items;
    for (const auto& [instanceid, item] : _user.useritems)
        items.insert(instanceid, RecordCodec::Write(*item));
    _file.Save(SaveKeys::items, std::move(items));
}

void RecordWriter::Billing() {
    platform::IntsByInt lanes;
    for (const auto& [lane, level] : _user.billingkeypairs) lanes.insert(lane, level);
    _file.Save(SaveKeys::billing, std::move(lanes));
}

void RecordWriter::Visitor() {
    _file.Save<int32_t>(SaveKeys::visitorsize, _user.visitorsizelevel.Value());
    _file.Save<int32_t>(SaveKeys::visitorfrequency, _user.visitorfrequencysizelevel.Value());
}

void RecordWriter::CloseType() {
    _file.Save<int64_t>(SaveKeys::offlinetime, _user.offlinetime.Value());
    _file.Save<int32_t>(SaveKeys::attendday, _user.attendday.Value());
    _file.Save<int64_t>(SaveKeys::attendtime, _user.attendtime.Value());
    _file.Save<int32_t>(SaveKeys::attendcount, _user.attendcount.Value());
    // Shared with the Roulette group, so leaving the park stores the same pair of values as a spin
    // does.
    Roulette();
    _file.Save<int64_t>(SaveKeys::adbillingtime, _user.adbillingtime.Value());
    _file.Save<int32_t>(SaveKeys::connectionsec, _user.connectionsec.Value());
    Progress(SaveKeys::shop, _tables.ShopTable);
}

// The spins left and a paid spin still to pay go together, so a restart can neither lose nor repeat one.
void RecordWriter::Roulette() {
    _file.Save<int32_t>(SaveKeys::roulettecount, _user.roulettecount.Value());
    _file.Save<int32_t>(SaveKeys::roulettespin, _user.roulettespin.Value());
}

void RecordWriter::DoubleGold() {
    _file.Save<int32_t>(SaveKeys::doublegoldcount, _user.doublegoldcount.Value());
    _file.Save<int64_t>(SaveKeys::doublegoldtime, _user.doublegoldtime.Value());
    _file.Save<bool>(SaveKeys::doublegoldgetreward, _user.doublegoldgetreward.Value());
}

// An empty map here would erase the saved progress of a table that simply has not been loaded yet.
template <typename Rows>
void RecordWriter::Progress(const char* key, const std::shared_ptr<Rows>& rows) {
    if (!rows) return;
    platform::RecordsByInt records;
    // Every row is written, including those without progress. Saved entries whose key has no row
    // are not part of this map; the loader has set them aside under the twin key.
    for (const auto& [tableKey, record] : *rows) records.insert(tableKey, RecordCodec::Write(*record));
    _file.Save(key, std::move(records));
}
