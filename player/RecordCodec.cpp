/*
 * Turns run-time state into flat save records and back. Each Write has a Read that asks for the
 * same field names and types, with Take as the shared step for one field. The two sides have to
 * change together: a field added to both makes Read refuse records saved without it, and
 * RecordLoader then sets those entries aside instead of applying them.
 */
#include "player/RecordCodec.h"

#include <optional>
#include <string>
#include <utility>

namespace {

// Copies the field into `target` and says whether it was there with the right type.
template <platform::SaveScalarType T>
bool Take(const platform::SaveRecord& record, const std::string& field, T& target) {
    std::optional<T> value = record.Get<T>(field);
    // `target` keeps its value when the field is missing or has another type.
    if (!value) return false;
    target = std::move(*value);
    return true;
}

}  // namespace

platform::SaveRecord RecordCodec::Write(const ItemTable::Data& item) {
    platform::SaveRecord record;
    record.Set<int32_t>("key_id", item.key_id);
    // The instance id is also the key the item is saved under. Having it inside the record lets
    // the loader compare the two and set a mismatched entry aside.
    record.Set<std::string>("instanceid", item.instanceid);
    record.Set<int32_t>("level", item.level);
    record.Set<int32_t>("count", item.count);
    record.Set<int32_t>("happypoint", item.happypoint);
    record.Set<int64_t>("fieldshopgettime", item.fieldshopgettime);
    return record;
}

platform::SaveRecord RecordCodec::Write(const QuestTable::Data& quest) {
    platform::SaveRecord record;
    record.Set<int32_t>("count", quest.count);
    record.Set<bool>("IsGet", quest.IsGet);
    return record;
}

platform::SaveRecord RecordCodec::Write(const ShopTable::Data& entry) {
    platform::SaveRecord record;
    record.Set<int64_t>("endtime", entry.endtime);
    record.Set<bool>("buycash", entry.buycash);
    return record;
}

platform::SaveRecord RecordCodec::Write(const DiamondShopTable::Data& upgrade) {
    platform::SaveRecord record;
    record.Set<int32_t>("level", upgrade.level);
    return record;
}

platform::SaveRecord RecordCodec::Write(const SequenceTable::Data& milestone) {
    platform::SaveRecord record;
    record.Set<int32_t>("count", milestone.count);
    record.Set<bool>("isDone", milestone.isDone);
    return record;
}

// The chain stops at the first field that fails. With "level" missing, key_id and instanceid are
// already overwritten while count and the rest are not, so callers read into a scratch object.
bool RecordCodec::Read(const platform::SaveRecord& record, ItemTable::Data& state) {
    return Take(record, "key_id", state.key_id) && Take(record, "instanceid", state.instanceid) &&
           Take(record, "level", state.level) && Take(record, "count", state.count) &&
           Take(record, "happypoint", state.happypoint) &&
           Take(record, "fieldshopgettime", state.fieldshopgettime);
}

bool RecordCodec::Read(const platform::SaveRecord& record, QuestTable::Data& state) {
    return Take(record, "count", state.count) && Take(record, "IsGet", state.IsGet);
}

bool RecordCodec::Read(const platform::SaveRecord& record, ShopTable::Data& state) {
    return Take(record, "endtime", state.endtime) && Take(record, "buycash", state.buycash);
}

// Only the shape is checked here; a level of -1 reads successfully and is left to the loader's
// range check.
bool RecordCodec::Read(const platform::SaveRecord& record, DiamondShopTable::Data& state) {
    return Take(record, "level", state.level);
}

bool RecordCodec::Read(const platform::SaveRecord& record, SequenceTable::Data& state) {
    return Take(record, "count", state.count) && Take(record, "isDone", state.isDone);
}
