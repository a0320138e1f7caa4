#include "tables/ItemTable.h"

#include <array>

#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "holders/Singleton.h"
#include "tables/TableManager.h"
#include "tables/TableRecordError.h"

namespace {

// The loaded record of animal kind `key`, or nothing.
std::shared_ptr<ZooTable::Data> FindZooRecord(int32_t key) {
    const auto& zooTable = Singleton<TableManager>::Instance().ZooTable;
    if (!zooTable) return nullptr;
    const auto* found = zooTable->find(key);
    return found != nullptr ? *found : nullptr;
}

}  // namespace

std::span<const TableColumn<ItemTableData>> ItemTableData::Columns() {
    using Column = TableColumn<ItemTableData>;
    static constexpr std::array columns{
        Column::Of<&ItemTableData::type>("type"),         Column::Of<&ItemTableData::name>("name"),
        Column::Of<&ItemTableData::desc>("desc"),         Column::Of<&ItemTableData::sprite>("sprite"),
        Column::Of<&ItemTableData::tablekey>("tablekey"), Column::Of<&ItemTableData::stack>("stack"),
    };
    return columns;
}

// The tag selects a copy without side effects, so Clone can reuse the column list without drawing
// a new instanceid or reading the clock.
ItemTableData::ItemTableData(const ItemTableData& previousData, ColumnsOnly)
    : TableData(previousData),
      type(previousData.type),
      name(previousData.name),
      desc(previousData.desc),
      sprite(previousData.sprite),
      tablekey(previousData.tablekey),
      stack(previousData.stack) {}

ItemTableData::ItemTableData(const ItemTableData& previousData) : ItemTableData(previousData, ColumnsOnly{}) {
    key_id = key;
    instanceid = platform::Random::NewGuid();
    fieldshopgettime = platform::Clock::NowMilliseconds();
    if (type != EItemType::Zoo) return;
    // Every loaded template found its animal at Init; a template made by hand falls back on its own copy.
    auto source = FindZooRecord(tablekey);
    if (!source) source = previousData.zooTable;
    if (source) zooTable = source->Clone();
}

void ItemTableData::Init() {
    if (type != EItemType::Zoo) return;
    const auto source = FindZooRecord(tablekey);
    if (!source) {
        // MTCsvParse catches this type around Init() and reports it again with the asset path and
        // row.
        throw TableRecordError("Zoo item tablekey(" + std::to_string(tablekey) + ") is not a ZooTable key");
    }
    zooTable = source->Clone();
}

// Leaves type, tablekey, key_id and zooTable alone, so the receiver must already be built from the
// matching template.
void ItemTableData::SetData(const ItemTableData& data) {
    instanceid = data.instanceid;
    level = data.level;
    count = data.count;
    happypoint = data.happypoint;
    fieldshopgettime = data.fieldshopgettime;
}

std::shared_ptr<ItemTableData> ItemTableData::Clone() const {
    std::shared_ptr<ItemTableData> copy(new ItemTableData(*this, ColumnsOnly{}));
    copy->SetData(*this);
    copy->zooTable = zooTable;
    // SetData does not carry key_id; without this line the clone's would stay 0.
    copy->key_id = key_id;
    return copy;
}
