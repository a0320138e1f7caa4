// Feeds arbitrary bytes to the table loader as a table text. A TableLoadError is the loader refusing bad
// content, as it should; any other exception, a crash or a sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tables/CSVLoader.h"
#include "tables/ItemTable.h"
#include "tables/MTCsvParse.h"
#include "tables/QuestTable.h"
#include "tables/TableLoadError.h"
#include "tables/ZooTable.h"

namespace {

template <typename Record>
void LoadAsDictionary(std::string_view text) {
    auto loader = CSVLoader::CreateCsvText(text);
    if (!loader) return;
    try {
        MTCsvParse<int, Record> parser(std::move(loader), "CSV/fuzz");
        parser.ToDictionary(0);
    } catch (const TableLoadError&) {
    }
}

template <typename Record>
void LoadAsList(std::string_view text) {
    auto loader = CSVLoader::CreateCsvText(text);
    if (!loader) return;
    try {
        MTCsvParse<int, Record> parser(std::move(loader), "CSV/fuzz");
        parser.ToList();
        if (parser.GetCount() > 0) parser.GetAt(parser.GetCount() - 1);
    } catch (const TableLoadError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LoadAsDictionary<ZooTable::Data>(text);
    LoadAsDictionary<ItemTable::Data>(text);
    LoadAsList<QuestTable::Data>(text);
    return 0;
}
