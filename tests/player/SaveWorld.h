#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/savefile/SaveFile.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "tables/TableManager.h"
#include "tests/support/TempDir.h"

// The save file's world for a test: the controller's file opened in a fresh temporary folder, a new player's
// record in place of the process's one, and small tables of the test's own. The record and the tables come
// back as they were when the test ends, and the controller is left holding an empty file.
class SaveWorld : public ::testing::Test {
public:
    struct Tables {
        std::shared_ptr<ItemRows> items;
        std::shared_ptr<QuestRows> quests;
        std::shared_ptr<ShopRows> shop;
        std::shared_ptr<DiamondShopRows> upgrades;
        std::shared_ptr<SequenceRows> milestones;
    };

    // Items 1 "item_cafe" (a field shop) and 2 "item_gold"; quests, shop entries, diamond upgrades and
    // milestones 1 and 2, without progress. Shop entry 1 grants the offline package, entry 2 none.
    static Tables MakeTables();

protected:
    SaveWorld() : _record(std::move(Player())), _tables(Held()) {
        Player() = User{};
        UseTables(MakeTables());
        Controller().Open(_folder.path());
    }
    ~SaveWorld() override {
        std::filesystem::remove(SavePath());
        Controller().Open(_folder.path());
        Player() = std::move(_record);
        UseTables(_tables);
    }

    static User& Player() { return Singleton<DataManager>::Instance().USER; }
    static TableManager& TablesHeld() { return Singleton<TableManager>::Instance(); }
    static SaveLoadController& Controller() { return Singleton<SaveLoadController>::Instance(); }
    static platform::SaveFile& File() { return Controller().file(); }
    std::filesystem::path SavePath() const { return _folder.path() / SaveLoadController::kFileName; }

    static void UseTables(const Tables& tables);

    // An owned copy of item table record `key`, as the game makes it.
    static std::shared_ptr<ItemTable::Data> Own(int32_t key, int32_t level);

    // A record far into the game: every saved field and every table's progress differ from a new player's.
    static void PlayFarIntoTheGame();

    // What the record and the tables' progress hold, as text by the save key they go under.
    static std::map<std::string, std::string> Describe();

    // The end of a run and the start of the next: the file is written to storage and opened again, and the
    // record and the tables' progress start anew, as in a new process.
    void NextRun(const Tables& tables = MakeTables()) {
        ASSERT_TRUE(File().Sync().ok);
        Controller().Open(_folder.path());
        Player() = User{};
        UseTables(tables);
    }

    // LoadData, checking that it called its completion exactly once.
    static void LoadData() {
        int completions = 0;
        Player().LoadData([&completions] { ++completions; });
        EXPECT_EQ(completions, 1);
    }

    // A file in storage holding what `fill` saves into it, opened as the controller's file.
    void WriteFile(const std::function<void(platform::SaveFile&)>& fill) {
        {
            platform::SaveFile written(SavePath());
            fill(written);
            ASSERT_TRUE(written.Sync().ok);
        }
        Controller().Open(_folder.path());
    }

private:
    static Tables Held();

    testsupport::TempDir _folder;
    User _record;
    Tables _tables;
};
