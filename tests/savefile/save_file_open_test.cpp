#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/savefile/SaveFile.h"
#include "savefile/UnusableSaveCases.h"
#include "storage/TempFolder.h"

namespace {

using platform::SaveFile;
namespace fs = std::filesystem;

TEST(SaveFileOpen, AnAbsentFileGivesEmptyContentsAndSyncCreatesIt) {
    TempFolder temp;
    const fs::path path = temp / "profile" / "myfile.es3";
    {
        SaveFile file(path);
        EXPECT_FALSE(file.LoadProblem());
        EXPECT_TRUE(file.Keys().empty());
        EXPECT_FALSE(fs::exists(path)) << "opening alone must not write";
        file.Save("gold", 1.5);
        const auto synced = file.Sync();
        ASSERT_TRUE(synced.ok) << synced.error;
    }
    SaveFile reopened(path);
    EXPECT_FALSE(reopened.LoadProblem());
    EXPECT_EQ(reopened.Load<double>("gold"), 1.5);
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), {}), 1)
        << "a temporary file was left";
}

// The set-aside name carries the game clock's time, so it is pinned here.
class SaveFileUnusable : public testing::TestWithParam<UnusableSave> {
protected:
    void SetUp() override { platform::Clock::Pin(1'704'164'645'000); }  // 2024-01-02 03:04:05 UTC
    void TearDown() override { platform::Clock::Unpin(); }

    static constexpr const char* AsideName = "myfile.es3.broken-20240102-030405";
    TempFolder temp;
};

TEST_P(SaveFileUnusable, IsSetAsideWholeAndTheGameStartsEmpty) {
    const fs::path path = temp / "myfile.es3";
    const fs::path aside = temp / AsideName;
    TempFolder::Write(path, GetParam().bytes);

    SaveFile file(path);
    ASSERT_TRUE(file.LoadProblem());
    EXPECT_NE(file.LoadProblem()->find(GetParam().reason), std::string::npos) << *file.LoadProblem();
    EXPECT_NE(file.LoadProblem()->find(aside.string()), std::string::npos) << *file.LoadProblem();
    EXPECT_TRUE(file.Keys().empty());
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(TempFolder::Read(aside), GetParam().bytes);

    file.Save("gold", 2.0);
    const auto synced = file.Sync();
    ASSERT_TRUE(synced.ok) << synced.error;
    EXPECT_EQ(TempFolder::Read(aside), GetParam().bytes) << "the kept file was touched";
    EXPECT_EQ(temp.EntryCount(), 2u);
    SaveFile reopened(path);
    EXPECT_FALSE(reopened.LoadProblem());
    EXPECT_EQ(reopened.Load<double>("gold"), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Unusable, SaveFileUnusable, testing::ValuesIn(UnusableSaves()), UnusableSaveName);

TEST_F(SaveFileUnusable, AFolderInThePlaceOfTheFileIsSetAsideWithWhatItHolds) {
    const fs::path path = temp / "myfile.es3";
    fs::create_directory(path);
    TempFolder::Write(path / "inside", "keep me");
    SaveFile file(path);
    ASSERT_TRUE(file.LoadProblem());
    EXPECT_NE(file.LoadProblem()->find("not a regular file"), std::string::npos) << *file.LoadProblem();
    EXPECT_EQ(TempFolder::Read(temp / AsideName / "inside"), "keep me");
    EXPECT_TRUE(file.Sync().ok);
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(SaveFileOpen, AFileThatCanNeitherBeReadNorMovedIsNeverWrittenOver) {
    // The kernel refuses both reading this file from its start and renaming anything in /proc.
    SaveFile file("/proc/self/mem");
    ASSERT_TRUE(file.LoadProblem());
    EXPECT_NE(file.LoadProblem()->find("nothing will be saved over it"), std::string::npos)
        << *file.LoadProblem();
    file.Save("gold", 1.0);
    EXPECT_EQ(file.Load<double>("gold"), 1.0) << "the session still keeps what it saves in memory";
    const auto synced = file.Sync();
    EXPECT_FALSE(synced.ok);
    EXPECT_NE(synced.error.find("still in the way"), std::string::npos) << synced.error;
}

TEST(SaveFileSync, ReportsAFailedWriteAndKeepsTheContentsForALaterTry) {
    TempFolder temp;
    TempFolder::Write(temp / "blocker", "not a folder");
    const fs::path path = temp / "blocker" / "myfile.es3";
    SaveFile file(path);
    EXPECT_FALSE(file.LoadProblem()) << "a folder that is a file means there is no save yet";
    file.Save("gold", 3.0);

    const auto failed = file.Sync();
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find("blocker"), std::string::npos) << failed.error;
    EXPECT_EQ(TempFolder::Read(temp / "blocker"), "not a folder");
    EXPECT_EQ(file.Load<double>("gold"), 3.0);

    fs::remove(temp / "blocker");
    const auto retried = file.Sync();
    ASSERT_TRUE(retried.ok) << retried.error;
    EXPECT_EQ(SaveFile(path).Load<double>("gold"), 3.0);
}

}  // namespace
