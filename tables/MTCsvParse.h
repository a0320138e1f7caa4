#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/OrderedMap.h"
#include "tables/CSVLoader.h"
#include "tables/TableColumn.h"
#include "tables/TableData.h"
#include "tables/TableLoadError.h"
#include "tables/TableRecordError.h"

// Binds a cut table text to the loadable columns of a record class by header name and builds one record
// per data row. TValue derives from TableData<TKey> and lists its own columns in a static Columns(); the
// inherited "key" column follows them.
template <typename TKey, typename TValue>
class MTCsvParse {
public:
    using Dictionary = platform::OrderedMap<TKey, std::shared_ptr<TValue>>;

    MTCsvParse(std::unique_ptr<CSVLoader> csvText, std::string assetPath)
        : _csvText(std::move(csvText)), _assetPath(std::move(assetPath)) {
        if (!_csvText) throw std::invalid_argument("MTCsvParse needs a cut table text");
        for (const auto& column : TValue::Columns()) _properties.push_back(column);
        _properties.push_back(TableColumn<TValue>::template Of<&TableData<TKey>::key>("key"));
        DropDisposedColumn();
        for (const auto& property : _properties) _keyIndexs.push_back(HeaderIndex(property.name));
    }

    std::size_t GetCount() const { return _csvText->Data().size(); }

    // The record of data row `row` (from 0), without Init().
    std::shared_ptr<TValue> GetAt(std::size_t row) const {
        if (row >= GetCount()) {
            throw TableLoadError::AtRow(_assetPath, row,
                                        "there are only " + std::to_string(GetCount()) + " data rows");
        }
        auto record = std::make_shared<TValue>();
        SetColumns(*record, row, false, [](std::size_t) {});
        return record;
    }

    // Every row's record in row order, each completed with Init(). Keys may repeat here.
    std::vector<std::shared_ptr<TValue>> ToList() const {
        std::vector<std::shared_ptr<TValue>> list;
        list.reserve(GetCount());
        for (std::size_t row = 0; row < GetCount(); ++row) {
            list.push_back(std::make_shared<TValue>());
            SetColumns(*list.back(), row, false, [](std::size_t) {});
            InitRecord(*list.back(), row);
        }
        return list;
    }

    // Every row's record keyed by the column read from header cell `keyIndex` (the tables pass 0). When no
    // column is read from that cell the rows are still read and checked, but none is kept.
    Dictionary ToDictionary(std::size_t keyIndex) {
        _keyIndex.reset();
        for (std::size_t c = 0; c < _properties.size() && !_keyIndex; ++c) {
            if (_keyIndexs[c] == keyIndex) _keyIndex = c;
        }
        Dictionary dictionary;
        for (std::size_t row = 0; row < GetCount(); ++row) {
            auto record = std::make_shared<TValue>();
            SetColumns(*record, row, true, [&](std::size_t c) {
                if (c != _keyIndex) return;
                const TKey key = KeyOf(row, c);
                if (!dictionary.insert(key, record)) {
                    throw TableLoadError::AtRow(_assetPath, row,
                                                "key(" + std::to_string(key) + ") is already in the table");
                }
            });
            InitRecord(*record, row);
        }
        return dictionary;
    }

    const std::string& AssetPath() const { return _assetPath; }

private:
    static constexpr std::string_view kName = "MTCsvParse";

    // A record class never loads its disposal flag from a table.
    void DropDisposedColumn() {
        const auto disposed =
            std::find_if(_properties.begin(), _properties.end(),
                         [](const TableColumn<TValue>& column) { return column.name == "_Disposed"; });
        if (disposed != _properties.end()) _properties.erase(disposed);
    }

    std::optional<std::size_t> HeaderIndex(std::string_view name) const {
        const auto& header = _csvText->ColumnNames();
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (header[i] == name) return i;
        }
        return std::nullopt;
    }

    // Sets the record's columns from data row `row` in column-list order; `afterColumn(c)` runs right after
    // column c is set. Columns named "Item" are left alone when `skipItem` is set.
    template <typename AfterColumn>
    void SetColumns(TValue& record, std::size_t row, bool skipItem, AfterColumn&& afterColumn) const {
        const CSVLoader::Row cells = _csvText->Data()[row];
        for (std::size_t c = 0; c < _properties.size(); ++c) {
            const TableColumn<TValue>& property = _properties[c];
            if (skipItem && property.name == "Item") continue;
            TrySetProperty(record, CellOf(cells, row, c), row, c, property);
            afterColumn(c);
        }
    }

    std::string_view CellOf(CSVLoader::Row cells, std::size_t row, std::size_t c) const {
        if (!_keyIndexs[c]) {
            throw TableLoadError::AtRow(
                _assetPath, row, "the header has no column \"" + std::string(_properties[c].name) + "\"");
        }
        const std::size_t index = *_keyIndexs[c];
        if (index >= cells.size()) {
            throw TableLoadError::AtRow(
                _assetPath, row,
                "the row has " + std::to_string(cells.size()) + " cells, too few for column \"" +
                    std::string(_properties[c].name) + "\" (header cell " + std::to_string(index) + ")");
        }
        return cells[index];
    }

    void TrySetProperty(TValue& value, std::string_view text, std::size_t row, std::size_t col,
                        const TableColumn<TValue>& property) const {
        try {
            property.set(value, text);
        } catch (const CellConversionError& error) {
            throw TableLoadError::Conversion(kName, _assetPath, row, col, text, property.name, error.what());
        }
    }

    // The value of the keying column, which has just converted into its own field; a column other than "key"
    // keys the table only when its cells are keys too.
    TKey KeyOf(std::size_t row, std::size_t c) const {
        const std::string_view text = _csvText->Data()[row][*_keyIndexs[c]];
        try {
            return CellConverter::To<TKey>(text);
        } catch (const CellConversionError& error) {
            throw TableLoadError::AtRow(
                _assetPath, row,
                "column \"" + std::string(_properties[c].name) + "\" cannot key the table: " + error.what());
        }
    }

    void InitRecord(TValue& record, std::size_t row) const {
        try {
            record.Init();
        } catch (const TableRecordError& error) {
            throw TableLoadError::AtRow(_assetPath, row, error.what());
        }
    }

    std::unique_ptr<CSVLoader> _csvText;
    std::vector<TableColumn<TValue>> _properties;
    // Header index of each column in _properties, by position; nothing when the header lacks the column.
    std::vector<std::optional<std::size_t>> _keyIndexs;
    // Position in _properties of the column keying the dictionary.
    std::optional<std::size_t> _keyIndex;
    std::string _assetPath;
};
