// Table loading: the seven shipped tables through TableManager, and a generated million-row table through
// the loader and the parser, so that a slower cutter or parser shows as fewer MB/s.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/resources/TextResources.h"
#include "tables/CSVLoader.h"
#include "tables/MTCsvParse.h"
#include "tables/QuestTable.h"
#include "holders/Singleton.h"
#include "tables/TableManager.h"

namespace {

constexpr int kGeneratedRows = 1'000'000;

// A QuestTable-shaped text with every column kind: text, enumerations by name and by value, bools, numbers.
const std::string& GeneratedQuestTable() {
    // Built on the first call and then kept, so both generated benchmarks cut the same text and
    // pay for building it once.
    static const std::string text = [] {
        std::string result = "key,name,type,dailytype,daily,needcount,reward,itemkey\r\n";
        for (int key = 1; key <= kGeneratedRows; ++key) {
            const std::string k = std::to_string(key);
            // Odd keys spell the enumerations by name and even keys by number: key 1 gives
            // "1,quest_1,Daily,ViewAds,True,1,1,1" and key 2 gives "2,quest_2,2,0,false,2,2,2".
            result += k + ",quest_" + k + (key % 2 ? ",Daily,ViewAds,True," : ",2,0,false,") +
                      std::to_string(key % 500) + "," + std::to_string(key % 50) + "," +
                      std::to_string(key % 13) + "\r\n";
        }
        return result;
    }();
    return text;
}

int64_t ShippedTableBytes() {
    int64_t bytes = 0;
    for (const auto path : TableManager::kLoadOrder) {
        // A table that does not load adds nothing to the sum.
        if (const auto text = platform::TextResources::Load(std::string(path)))
            bytes += static_cast<int64_t>(text->size());
    }
    return bytes;
}

void BM_LoadShippedTables(benchmark::State& state) {
    // The root is shared by the whole program, so it is copied here and put back at the end for
    // whatever runs later.
    const std::filesystem::path previousRoot = platform::TextResources::Root();
    platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
    TableManager& manager = Singleton<TableManager>::Instance();
    for (auto _ : state) {
        manager.Init([] {});
        benchmark::DoNotOptimize(manager.ItemTable);
    }
    if (!manager.ZooTable || !manager.ItemTable) state.SkipWithError("the shipped tables are missing");
    // The sizes are read through the same root as the tables, so this has to come before the root
    // is put back.
    state.SetBytesProcessed(state.iterations() * ShippedTableBytes());
    platform::TextResources::SetRoot(previousRoot);
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMicrosecond);

void BM_CutGeneratedTable(benchmark::State& state) {
    // Fetched before the loop, so generating the text stays out of the measured time.
    const std::string& text = GeneratedQuestTable();
    for (auto _ : state) {
        auto loader = CSVLoader::CreateCsvText(text);
        benchmark::DoNotOptimize(loader->Data().size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.counters["rows"] = kGeneratedRows;
}
BENCHMARK(BM_CutGeneratedTable)->Unit(benchmark::kMillisecond);

void BM_CutAndParseGeneratedTable(benchmark::State& state) {
    const std::string& text = GeneratedQuestTable();
    for (auto _ : state) {
        // The text is cut afresh in each pass, as in BM_CutGeneratedTable, so the time beyond that
        // benchmark's is what parsing into the dictionary adds.
        MTCsvParse<int, QuestTable::Data> parser(CSVLoader::CreateCsvText(text), "CSV/questtable");
        const auto table = parser.ToDictionary(0);
        benchmark::DoNotOptimize(table.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.counters["rows"] = kGeneratedRows;
}
BENCHMARK(BM_CutAndParseGeneratedTable)->Unit(benchmark::kMillisecond);

}  // namespace
