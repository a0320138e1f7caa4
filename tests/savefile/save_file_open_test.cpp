#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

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
    EXPECT_EQ(file.SetAsideAs(), aside);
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

INSTANTIATE_TEST_SUITE_P(Unusable, SaveFileUnusable, testing::ValuesIn(NotSaveFiles()), UnusableSaveName);

// One bad value costs its key alone: the rest loads, the file stays in place for the next sync, and the
// untouched original is kept aside under the dated name.
class SaveFilePartlyUnreadable : public SaveFileUnusable {};

TEST_P(SaveFilePartlyUnreadable, LoadsTheOtherKeysAndKeepsTheOriginalAside) {
    const fs::path path = temp / "myfile.es3";
    TempFolder::Write(path, GetParam().bytes);

    SaveFile file(path);
    EXPECT_FALSE(file.LoadProblem());
    EXPECT_EQ(file.Load<std::string>("name"), "Kept");
    ASSERT_EQ(file.UnreadableKeys().size(), 1u);
    const auto& unreadable = file.UnreadableKeys().front();
    EXPECT_EQ(unreadable.key, GetParam().unreadableKey);
    EXPECT_NE(unreadable.reason.find(GetParam().reason), std::string::npos) << unreadable.reason;
    // A map of records keeps the key, without the entry it could not read.
    EXPECT_EQ(file.KeyExists(unreadable.key), unreadable.droppedEntries > 0);
    EXPECT_EQ(TempFolder::Read(temp / AsideName), GetParam().bytes);
    EXPECT_EQ(TempFolder::Read(path), GetParam().bytes) << "nothing is written before the game saves";
    EXPECT_EQ(file.KeepOriginalAside().path, temp / AsideName) << "kept once";
    EXPECT_EQ(temp.EntryCount(), 2u);

    ASSERT_TRUE(file.Sync().ok);
    SaveFile reopened(path);
    EXPECT_TRUE(reopened.UnreadableKeys().empty());
    EXPECT_EQ(reopened.Load<std::string>("name"), "Kept");
}

INSTANTIATE_TEST_SUITE_P(Unreadable, SaveFilePartlyUnreadable, testing::ValuesIn(PartlyUnreadableSaves()),
                         UnusableSaveName);

// A newer build's park must survive an older build: it is neither read, nor set aside, nor written over.
TEST_F(SaveFileUnusable, ANewerFormatIsNeitherLoadedNorWrittenOver) {
    const fs::path path = temp / "myfile.es3";
    const std::string newer = R"({"format": 3, "game": "0.9.0", "keys": {"gold": {"type": "double", "value": 9}}})";
    TempFolder::Write(path, newer);
    SaveFile file(path);
    ASSERT_TRUE(file.NewerFormat());
    EXPECT_NE(file.NewerFormat()->find("newer version of the game (0.9.0), in format 3"), std::string::npos)
        << *file.NewerFormat();
    EXPECT_FALSE(file.LoadProblem());
    EXPECT_TRUE(file.Keys().empty());
    file.Save("gold", 1.0);
    const auto synced = file.Sync();
    EXPECT_FALSE(synced.ok);
    EXPECT_EQ(TempFolder::Read(path), newer);
    EXPECT_EQ(temp.EntryCount(), 1u);
}

// A write killed before its rename leaves a temporary file; the next start removes it, unless its writer
// still runs.
TEST_F(SaveFileUnusable, TemporaryFilesOfKilledWritesAreRemovedAtOpen) {
    const fs::path path = temp / "myfile.es3";
    TempFolder::Write(path, R"({"format": 1, "keys": {"gold": {"type": "double", "value": 7}}})");
    TempFolder::Write(temp / ".myfile.es3.tmp-999999999-0", "half a wri");
    TempFolder::Write(temp / ".myfile.es3.tmp-junk", "");
    const fs::path running = temp / (".myfile.es3.tmp-" + std::to_string(::getppid()) + "-3");
    TempFolder::Write(running, "still being written");
    TempFolder::Write(temp / ".settings.txt.tmp-999999999-0", "another file's");
    SaveFile file(path);
    EXPECT_EQ(file.Load<double>("gold"), 7.0);
    EXPECT_FALSE(fs::exists(temp / ".myfile.es3.tmp-999999999-0"));
    EXPECT_FALSE(fs::exists(temp / ".myfile.es3.tmp-junk"));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(temp / ".settings.txt.tmp-999999999-0"));
}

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
    EXPECT_FALSE(file.SetAsideAs());
    file.Save("gold", 1.0);
    EXPECT_EQ(file.Load<double>("gold"), 1.0) << "the session still keeps what it saves in memory";
    const auto synced = file.Sync();
    EXPECT_FALSE(synced.ok);
    ASSERT_TRUE(file.WritesHeldBack());
    EXPECT_EQ(file.WritesHeldBack()->why, SaveFile::HeldBack::Why::Unmovable);
    // The refusal says what happened and what the player can do about it.
    EXPECT_NE(synced.error.find("/proc/self/mem could be neither read nor moved aside"), std::string::npos)
        << synced.error;
    EXPECT_NE(synced.error.find("move it out of /proc/self"), std::string::npos) << synced.error;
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
