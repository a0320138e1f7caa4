/*
 * Lists the shop entry's loadable columns and separates them from its run-time state, the sale end
 * and the obtained mark. Copy construction carries the key and columns, SetData the run-time
 * state, and Clone joins the two.
 */
#include "tables/ShopTable.h"

#include <array>

std::span<const TableColumn<ShopTableData>> ShopTableData::Columns() {
    using Column = TableColumn<ShopTableData>;
    // A column left out here is never read from the table, and its field keeps the default from
    // the class.
    static constexpr std::array columns{
        Column::Of<&ShopTableData::paytype>("paytype"), Column::Of<&ShopTableData::tabtype>("tabtype"),
        Column::Of<&ShopTableData::isshop>("isshop"),   Column::Of<&ShopTableData::name>("name"),
        Column::Of<&ShopTableData::desc>("desc"),       Column::Of<&ShopTableData::image>("image"),
        Column::Of<&ShopTableData::reward>("reward"),   Column::Of<&ShopTableData::limitkey>("limitkey"),
        Column::Of<&ShopTableData::issale>("issale"),
    };
    return columns;
}

ShopTableData::ShopTableData(const ShopTableData& previousData)
    : TableData(previousData),
      paytype(previousData.paytype),
      tabtype(previousData.tabtype),
      isshop(previousData.isshop),
      name(previousData.name),
      desc(previousData.desc),
      image(previousData.image),
      reward(previousData.reward),
      limitkey(previousData.limitkey),
      issale(previousData.issale) {}

void ShopTableData::SetData(const ShopTableData& data) {
    endtime = data.endtime;
    buycash = data.buycash;
}

std::shared_ptr<ShopTableData> ShopTableData::Clone() const {
    auto copy = std::make_shared<ShopTableData>(*this);
    // Without this the clone would have endtime 0 and buycash false, even for an entry already
    // obtained.
    copy->SetData(*this);
    return copy;
}
