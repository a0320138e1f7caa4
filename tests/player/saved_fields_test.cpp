#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/savefile/SaveFileCodec.h"
#include "player/RecordReset.h"
#include "player/SavedFields.h"
#include "tests/player/FarPlayedSave.h"
#include "tests/player/SaveWorld.h"

namespace {

class SavedFieldsTest : public SaveWorld {
protected:
    void InstallFarPlayedSave() {
        std::ofstream(SavePath(), std::ios::binary) << farplayedsave::kBytes;
        Controller().Open(SavePath().parent_path());
    }
    static void SaveEveryGroup() {
        for (int type = 0; type <= 15; ++type) Controller().SavePlayer(static_cast<ESaveType>(type));
    }
};

// A key added since keeps a new player's value.
TEST_F(SavedFieldsTest, ASaveOfAnEarlierVersionLoadsEveryField) {
    auto expected = Describe();
    for (const auto& [key, text] : farplayedsave::Record()) expected[key] = text;
    InstallFarPlayedSave();
    LoadData();
    EXPECT_EQ(Describe(), expected);
    EXPECT_FALSE(Controller().TakeResetReport()) << "nothing in it is out of range";
}

// The same record saved into a new file gives the very bytes the earlier version wrote, once the keys that
// version did not have are left out.
TEST_F(SavedFieldsTest, TheRecordOfAnEarlierSaveIsWrittenBackByteForByte) {
    InstallFarPlayedSave();
    LoadData();
    std::filesystem::remove(SavePath());
    Controller().Open(SavePath().parent_path());
    SaveEveryGroup();

    const auto earlier = platform::SaveFileCodec::Decode(farplayedsave::kBytes);
    auto written = platform::SaveFileCodec::Decode(File().GetBytes());
    ASSERT_TRUE(earlier.contents && written.contents) << written.error;
    for (const std::string& key : written.contents->keys())
        if (!earlier.contents->contains(key)) written.contents->erase(key);
    EXPECT_EQ(platform::SaveFileCodec::Encode(*written.contents, farplayedsave::kWrittenBy), farplayedsave::kBytes);
}

// The tables' progress is not the record's: it starts again when the tables are loaded.
TEST_F(SavedFieldsTest, ResettingTheRecordBringsBackEverySavedFieldsStartAndTellsItsSubscribers) {
    const auto starting = Describe();
    PlayFarIntoTheGame();
    const auto played = Describe();
    std::vector<int32_t> spinsHeard;
    auto watch = Player().roulettespin.SkipFirst().Subscribe([&spinsHeard](int32_t steps) { spinsHeard.push_back(steps); });
    ResetRecord(Player());

    auto expected = starting;
    for (const char* progress : {"quest", "shop", "diamondupgrade", "sequence"}) expected[progress] = played.at(progress);
    EXPECT_EQ(Describe(), expected);
    EXPECT_EQ(spinsHeard, std::vector<int32_t>{0}) << "a paid spin still to pay is no new player's";
}

// A key the table gains must also be played and compared by the round trips of this folder.
TEST_F(SavedFieldsTest, TheTestsDescribeEverySavedField) {
    std::set<std::string> described;
    for (const auto& [key, text] : Describe()) described.insert(key);
    std::set<std::string> saved;
    for (const SavedField& field : SavedFields()) saved.insert(field.key);
    EXPECT_EQ(described, saved);
}

TEST(SavedFieldOf, FindsARowByItsKeyAndRefusesAKeyTheTableLacks) {
    EXPECT_STREQ(SavedFieldOf("offlinetime").key, "offlinetime");
    EXPECT_THROW(SavedFieldOf("offlinetime.stale"), std::logic_error);
}

}  // namespace
