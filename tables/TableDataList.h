#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OrderedMap.h"
#include "platform/resources/TextResources.h"
#include "tables/CSVLoader.h"
#include "tables/MTCsvParse.h"

// One table: loads its text resource and holds the records by key, in row order.
template <typename TKey, typename TValue>
class TableDataList {
public:
    using Dictionary = platform::OrderedMap<TKey, std::shared_ptr<TValue>>;

    // Reads the table at `assetPath` ("CSV/zootable") and holds its records. Nothing, and the held records
    // stay, when the resource is missing or empty. A content error passes out as TableLoadError and the held
    // records stay as they were.
    std::shared_ptr<Dictionary> LoadCSV(std::string_view assetPath) {
        const auto text = platform::TextResources::Load(std::string(assetPath));
        if (!text) return nullptr;
        auto loader = CSVLoader::CreateCsvText(*text);
        if (!loader) return nullptr;
        MTCsvParse<TKey, TValue> parser(std::move(loader), std::string(assetPath));
        auto loaded = std::make_shared<Dictionary>(parser.ToDictionary(0));
        _datas->clear();
        _datas = loaded;
        return loaded;
    }

    // The record with `key`, or nothing.
    std::shared_ptr<TValue> operator[](const TKey& key) const {
        const auto* found = _datas->find(key);
        return found != nullptr ? *found : nullptr;
    }

    // Replaces the record of a key already in the table; a new key is ignored, the rows come from content.
    void Set(const TKey& key, std::shared_ptr<TValue> value) {
        if (auto* found = _datas->find(key)) *found = std::move(value);
    }

    std::size_t Count() const { return _datas->size(); }
    std::vector<TKey> Keys() const { return _datas->keys(); }
    std::vector<std::shared_ptr<TValue>> Values() const {
        std::vector<std::shared_ptr<TValue>> values;
        values.reserve(_datas->size());
        for (const auto& entry : *_datas) values.push_back(entry.second);
        return values;
    }

    void Dispose() {
        for (auto& entry : *_datas) {
            if (entry.second) entry.second->Dispose();
        }
        _datas->clear();
    }

private:
    std::shared_ptr<Dictionary> _datas = std::make_shared<Dictionary>();
};
