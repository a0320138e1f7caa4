// The save file at late-game size: every key the game writes, with 100 owned items and the quest, shop,
// diamond-upgrade and milestone records of a player far into the game. What the player feels is the flush at
// focus loss and quit (Sync) and the read at start-up (opening); writing keys into memory and taking the
// bytes for the cloud slot are measured beside them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/savefile/SaveFile.h"

namespace {

using platform::IntsByInt;
using platform::RecordsByInt;
using platform::RecordsByString;
using platform::SaveFile;
using platform::SaveRecord;

constexpr int64_t LateGameMoment = 1'767'225'600'000;  // 2026-01-01 UTC, in milliseconds

RecordsByString Items() {
    RecordsByString items;
    for (int32_t index = 0; index < 100; ++index) {
        const std::string id = "item-" + std::to_string(1'000'000 + index * 7919);
        SaveRecord item;
        item.Set<int32_t>("key_id", 1001 + index % 40);
        item.Set("instanceid", id);
        item.Set<int32_t>("level", 1 + index % 50);
        item.Set<int32_t>("count", 1 + index % 3);
        item.Set<int32_t>("happypoint", index * 13 % 100);
        item.Set<int64_t>("fieldshopgettime", LateGameMoment - index * 60'000);
        item.Set<int32_t>("tablekey", 100 + index % 40);
        items.insert(id, std::move(item));
    }
    return items;
}

template <typename Fill>
RecordsByInt TableRecords(int32_t count, Fill fill) {
    RecordsByInt records;
    for (int32_t key = 1; key <= count; ++key) {
        SaveRecord record;
        fill(record, key);
        records.insert(key, std::move(record));
    }
    return records;
}

// Written the way the game's save groups write them, every key of the player's progress.
struct LateGame {
    RecordsByString items = Items();
    RecordsByInt quest = TableRecords(60, [](SaveRecord& record, int32_t key) {
        record.Set<int32_t>("count", key * 3);
        record.Set("IsGet", key % 2 == 0);
    });
    RecordsByInt shop = TableRecords(20, [](SaveRecord& record, int32_t key) {
        record.Set<int64_t>("endtime", key % 4 == 0 ? LateGameMoment + key * 3'600'000 : 0);
        record.Set("buycash", key % 3 == 0);
    });
    RecordsByInt diamondupgrade =
        TableRecords(8, [](SaveRecord& record, int32_t key) { record.Set<int32_t>("level", key * 2); });
    RecordsByInt sequence = TableRecords(30, [](SaveRecord& record, int32_t key) {
        record.Set<int32_t>("count", key * 11);
        record.Set("isDone", key < 20);
    });
    IntsByInt billing = [] {
        IntsByInt lanes;
        for (int32_t lane = 1; lane <= 4; ++lane) lanes.insert(lane, 20 + lane);
        return lanes;
    }();

    void SaveInto(SaveFile& file) const {
        file.Save("name", "Keeper of the big zoo");
        file.Save("gold", 8.25e21);
        file.Save<int32_t>("diamond", 48'210);
        file.Save("items", items);
        file.Save("billing", billing);
        file.Save<int32_t>("visitorsize", 38);
        file.Save<int32_t>("visitorfrequency", 41);
        file.Save<int64_t>("offlinetime", LateGameMoment);
        file.Save<int32_t>("attendday", 27);
        file.Save<int64_t>("attendtime", LateGameMoment - 3'600'000);
        file.Save<int32_t>("attendcount", 183);
        file.Save<int32_t>("roulettecount", 3);
        file.Save<int64_t>("adbillingtime", LateGameMoment - 90'000);
        file.Save<int32_t>("connectionsec", 1'843'200);
        file.Save<int32_t>("doublegoldcount", 2);
        file.Save<int64_t>("doublegoldtime", LateGameMoment + 1'800'000);
        file.Save("doublegoldgetreward", false);
        file.Save("diamondupgrade", diamondupgrade);
        file.Save("quest", quest);
        file.Save("shop", shop);
        file.Save("sequence", sequence);
    }
};

const LateGame& Content() {
    static const LateGame content;
    return content;
}

// A folder of its own under the system's temporary folder, removed afterwards.
class BenchFolder {
public:
    BenchFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("tuskara-bench-save-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    std::filesystem::path File() const { return _path / "myfile.es3"; }

private:
    std::filesystem::path _path;
};

// The size of the file, and for benchmarks that encode or decode it each time, the rate in bytes.
void ReportSize(benchmark::State& state, const SaveFile& file, bool wholeFileEachTime = true) {
    const auto bytes = static_cast<int64_t>(file.GetBytes().size());
    state.counters["file_bytes"] = static_cast<double>(bytes);
    if (wholeFileEachTime) state.SetBytesProcessed(state.iterations() * bytes);
}

// Every save group written once into memory, as over a stretch of play; nothing reaches storage.
void BM_SaveLateGameKeys(benchmark::State& state) {
    SaveFile file("/dev/null/absent");
    for (auto _ : state) {
        Content().SaveInto(file);
        benchmark::ClobberMemory();
    }
    ReportSize(state, file, false);
}
BENCHMARK(BM_SaveLateGameKeys)->Unit(benchmark::kMicrosecond);

// The flush at focus loss and quit: encode, write a temporary file, flush it, rename, flush the folder.
void BM_SyncLateGame(benchmark::State& state) {
    BenchFolder folder;
    SaveFile file(folder.File());
    Content().SaveInto(file);
    for (auto _ : state) {
        if (!file.Sync().ok) state.SkipWithError("Sync failed");
    }
    ReportSize(state, file);
}
BENCHMARK(BM_SyncLateGame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The whole focus-loss path: the keys written, then the flush.
void BM_SaveAndSyncLateGame(benchmark::State& state) {
    BenchFolder folder;
    SaveFile file(folder.File());
    for (auto _ : state) {
        Content().SaveInto(file);
        if (!file.Sync().ok) state.SkipWithError("Sync failed");
    }
    ReportSize(state, file);
}
BENCHMARK(BM_SaveAndSyncLateGame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The contents as bytes for the cloud slot.
void BM_GetBytesLateGame(benchmark::State& state) {
    SaveFile file("/dev/null/absent");
    Content().SaveInto(file);
    for (auto _ : state) benchmark::DoNotOptimize(file.GetBytes());
    ReportSize(state, file);
}
BENCHMARK(BM_GetBytesLateGame)->Unit(benchmark::kMicrosecond);

// The read at start-up: the file from storage, parsed and checked.
void BM_OpenLateGame(benchmark::State& state) {
    BenchFolder folder;
    {
        SaveFile written(folder.File());
        Content().SaveInto(written);
        if (!written.Sync().ok) state.SkipWithError("Sync failed");
    }
    for (auto _ : state) {
        SaveFile file(folder.File());
        if (file.LoadProblem()) state.SkipWithError(file.LoadProblem()->c_str());
        benchmark::DoNotOptimize(file.KeyExists("items"));
    }
    ReportSize(state, SaveFile(folder.File()));
}
BENCHMARK(BM_OpenLateGame)->Unit(benchmark::kMicrosecond);

}  // namespace
