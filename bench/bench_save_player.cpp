// Writing the player's record into the save file: each save group of a late-game record (100 owned items and
// progress in every table record of the shipped tables), the flush to storage, the focus-loss path that does
// both, and reading the record back at start-up. The file lives in a temporary data folder of its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/resources/TextResources.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "tables/TableManager.h"

namespace {

constexpr int64_t kLateGameMoment = 1'767'225'600'000;  // 2026-01-01 UTC, in milliseconds
constexpr int kOwnedItems = 100;

User& Player() {
    return Singleton<DataManager>::Instance().USER;
}
TableManager& Tables() {
    return Singleton<TableManager>::Instance();
}
SaveLoadController& Controller() {
    return Singleton<SaveLoadController>::Instance();
}

// The data folder of this run, removed when the program ends.
class BenchDataFolder {
public:
    BenchDataFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("tuskara-bench-record-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;
    ~BenchDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void OwnItems() {
    const auto templates = Tables().ItemTable;
    auto source = templates->begin();
    for (int index = 0; index < kOwnedItems; ++index, ++source) {
        if (source == templates->end()) source = templates->begin();
        auto item = std::make_shared<ItemTable::Data>(*source->second);
        item->level = 1 + index % 50;
        item->count = 1 + index % 3;
        item->happypoint = index * 13 % 100;
        item->fieldshopgettime = kLateGameMoment - index * 60'000;
        Player().useritems.insert(item->instanceid, item);
    }
}

void SetProgress() {
    for (auto& [key, quest] : *Tables().QuestTable) {
        quest->count = key * 3;
        quest->IsGet = key % 2 == 0;
    }
    for (auto& [key, entry] : *Tables().ShopTable) {
        entry->endtime = key % 4 == 0 ? kLateGameMoment + key * 3'600'000 : 0;
        entry->buycash = key % 3 == 0;
    }
    for (auto& [key, upgrade] : *Tables().DiamondShopTable) upgrade->level = key * 2;
    for (auto& [key, milestone] : *Tables().SequenceTable) {
        milestone->count = key * 11;
        milestone->isDone = key < 20;
    }
}

void SetFields() {
    User& user = Player();
    user.name.SetValue("Keeper of the big zoo");
    user.gold.SetValue(8.25e21);
    user.diamond.SetValue(48'210);
    for (int32_t lane = 1; lane <= 4; ++lane) user.billingkeypairs.Set(lane, 20 + lane);
    user.visitorsizelevel.SetValue(38);
    user.visitorfrequencysizelevel.SetValue(41);
    user.offlinetime.SetValue(kLateGameMoment);
    user.attendday.SetValue(6);
    user.attendcount.SetValue(183);
    user.attendtime.SetValue(kLateGameMoment - 3'600'000);
    user.doublegoldcount.SetValue(2);
    user.doublegoldtime.SetValue(kLateGameMoment + 1'800'000);
    user.roulettecount.SetValue(3);
    user.adbillingtime.SetValue(kLateGameMoment - 90'000);
    user.connectionsec.SetValue(1'843'200);
}

// Every benchmark starts from the same late-game player, whatever ran before it in this program.
void PlayLateGame() {
    static BenchDataFolder folder;
    platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
    Tables().Init({});
    Player() = User{};
    OwnItems();
    SetProgress();
    SetFields();
    std::filesystem::remove(folder.Path() / SaveLoadController::kFileName);
    Controller().Open(folder.Path());
    for (int type = 0; type <= 15; ++type) Controller().SavePlayer(static_cast<ESaveType>(type));
}

void ReportFileSize(benchmark::State& state) {
    state.counters["file_bytes"] = static_cast<double>(Controller().file().GetBytes().size());
}

constexpr std::array kGroupNames{"None",       "Goods",          "Items", "Billing",  "Visitor", "CloseType",
                                 "DoubleGold", "DiamondUpgrade", "Quest", "AdTime",   "Shop",    "AdBilling",
                                 "Roulette",   "Sequence",       "Name",  "FieldShop"};

// One group written into the contents in memory, as the game does after each change.
void BM_SavePlayer(benchmark::State& state) {
    PlayLateGame();
    const auto type = static_cast<ESaveType>(state.range(0));
    for (auto _ : state) {
        Controller().SavePlayer(type);
        benchmark::ClobberMemory();
    }
    state.SetLabel(kGroupNames[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(BM_SavePlayer)->DenseRange(1, 15)->Unit(benchmark::kMicrosecond);

// The flush to storage at focus loss and quit: encode, temporary file, flush, rename, flush the folder.
void BM_SyncRecord(benchmark::State& state) {
    PlayLateGame();
    for (auto _ : state) {
        if (!Controller().file().Sync().ok) state.SkipWithError("Sync failed");
    }
    ReportFileSize(state);
}
BENCHMARK(BM_SyncRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The two halves of a background write: the copy of the contents taken on the main thread, and what the
// worker does with it (encode, temporary file, flush, rename, flush the folder).
void BM_SyncSnapshot(benchmark::State& state) {
    PlayLateGame();
    for (auto _ : state) benchmark::DoNotOptimize(Controller().file().TakeSnapshot());
    ReportFileSize(state);
}
BENCHMARK(BM_SyncSnapshot)->Unit(benchmark::kMicrosecond);

void BM_SyncWorkerWrite(benchmark::State& state) {
    PlayLateGame();
    const auto snapshot = Controller().file().TakeSnapshot();
    for (auto _ : state) {
        if (!platform::SaveFile::Write(snapshot).ok) state.SkipWithError("write failed");
    }
    ReportFileSize(state);
}
BENCHMARK(BM_SyncWorkerWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What losing focus in the main scene costs: the close group, then the flush.
void BM_FocusLossSave(benchmark::State& state) {
    PlayLateGame();
    for (auto _ : state) {
        Controller().SavePlayer(ESaveType::CloseType);
        if (!Controller().file().Sync().ok) state.SkipWithError("Sync failed");
    }
    ReportFileSize(state);
}
BENCHMARK(BM_FocusLossSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The record read back from the contents in memory at start-up, items rebuilt from the item table.
void BM_LoadData(benchmark::State& state) {
    PlayLateGame();
    for (auto _ : state) {
        Player().LoadData({});
        benchmark::ClobberMemory();
    }
    ReportFileSize(state);
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMicrosecond);

}  // namespace
