#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/storage/AtomicFile.h"
#include "storage/TempFolder.h"

namespace {

using platform::AtomicFile;
namespace fs = std::filesystem;

TEST(AtomicFileWrite, WritesCreatingFoldersAndReadsBackEveryByte) {
    TempFolder temp;
    const fs::path file = temp / "save" / "deep" / "data.bin";
    // The length is given because the text holds a zero byte, at which the constructor would
    // otherwise stop after "first". 5 + 1 + 6 + 1 + 5 = 18.
    const std::string bytes("first\0second\nthird", 18);
    const auto written = AtomicFile::WriteAtomically(file, bytes);
    ASSERT_TRUE(written.ok) << written.error;
    const auto read = AtomicFile::ReadAll(file);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.bytes, bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1)
        << "a temporary file was left";
}

TEST(AtomicFileWrite, OverwriteKeepsOnlyTheNewContent) {
    TempFolder temp;
    const fs::path file = temp / "settings.txt";
    // The first content is much longer than the second, so a tail left over from the old file
    // would show in the comparison.
    ASSERT_TRUE(AtomicFile::WriteAtomically(file, std::string(5000, 'x')).ok);
    ASSERT_TRUE(AtomicFile::WriteAtomically(file, "short").ok);
    EXPECT_EQ(TempFolder::Read(file), "short");
    EXPECT_EQ(temp.EntryCount(), 1u);
}

// A file kept elsewhere through a link (another disk, a synced folder) is written where it is kept; the link
// stays a link and no temporary file is left on either side.
TEST(AtomicFileWrite, ALinkedFileIsWrittenThroughToWhereTheLinkLeads) {
    const struct {
        const char* name;
        const char* linkTo;   // the link's target as written in the link
        const char* reached;  // the file the bytes must reach, under the test's folder
    } cases[] = {
        {"a relative link", "kept/data.bin", "kept/data.bin"},
        {"an absolute link", "", "kept/data.bin"},
        {"a link to a link", "second", "kept/data.bin"},
        {"a link to a file not yet there", "kept/new.bin", "kept/new.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        fs::create_directories(temp / "kept");
        TempFolder::Write(temp / "kept" / "data.bin", "old");
        fs::create_symlink("kept/data.bin", temp / "second");
        const fs::path link = temp / "link.bin";
        fs::create_symlink(std::string(c.linkTo).empty() ? fs::path(temp / "kept" / "data.bin") : fs::path(c.linkTo), link);
        const auto written = AtomicFile::WriteAtomically(link, "new");
        ASSERT_TRUE(written.ok) << written.error;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(TempFolder::Read(temp / c.reached), "new");
        EXPECT_EQ(TempFolder::Read(link), "new");
        EXPECT_EQ(std::distance(fs::directory_iterator(temp / "kept"), {}), std::string(c.reached).ends_with("new.bin") ? 2 : 1);
        EXPECT_EQ(AtomicFile::RemoveLeftovers(link), 0);
    }
}

TEST(AtomicFileWrite, LinksThatGoRoundInALoopAreRefusedAndLeftAsTheyAre) {
    TempFolder temp;
    fs::create_symlink("b", temp / "a");
    fs::create_symlink("a", temp / "b");
    const auto written = AtomicFile::WriteAtomically(temp / "a", "new");
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.error.find("go round in a loop"), std::string::npos) << written.error;
    EXPECT_TRUE(fs::is_symlink(temp / "a"));
    EXPECT_EQ(temp.EntryCount(), 2u);
}

TEST(AtomicFileWrite, FailsWhenTheFolderIsARegularFileAndTouchesNothing) {
    TempFolder temp;
    TempFolder::Write(temp / "notafolder", "keep me");
    // The parent of the target is a regular file, so the folder cannot be created. The error has
    // to name the path, and the file in the way must keep its content.
    const auto written = AtomicFile::WriteAtomically(temp / "notafolder" / "settings.txt", "new");
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.error.find("notafolder"), std::string::npos) << written.error;
    EXPECT_EQ(TempFolder::Read(temp / "notafolder"), "keep me");
    EXPECT_EQ(temp.EntryCount(), 1u);
}

TEST(AtomicFileWrite, FailsWhenTheTargetIsAFolderAndRemovesItsTemporaryFile) {
    TempFolder temp;
    fs::create_directory(temp / "target");
    TempFolder::Write(temp / "target" / "inside", "keep me");
    // A file cannot replace a folder. Afterwards the folder must be the sole entry beside which
    // nothing is left, and its content must be untouched.
    const auto written = AtomicFile::WriteAtomically(temp / "target", "new");
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.error.empty());
    EXPECT_EQ(TempFolder::Read(temp / "target" / "inside"), "keep me");
    EXPECT_EQ(temp.EntryCount(), 1u);
}

// Stands in for a full disk: the process may not write files beyond a few bytes while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the code under test can report, so this comes before the
        // limit is lowered.
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_old);
        rlimit limited = _old;
        // The soft limit alone is lowered. A process without privileges may raise that again up to
        // the hard limit, which the destructor relies on.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        // Undone in reverse order: the limit is lifted first, while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _old{};
    void (*_oldHandler)(int);
};

TEST(AtomicFileWrite, AWriteCutShortLeavesTheOldFileWhole) {
    TempFolder temp;
    const fs::path file = temp / "save.dat";
    ASSERT_TRUE(AtomicFile::WriteAtomically(file, "old content").ok);
    platform::StorageResult written;
    {
        // The limit holds for every file the process writes, so it lives just for this block, and
        // `written` is declared outside to outlast it. 4096 bytes against a limit of 16 cuts the
        // write short.
        FileSizeLimit limit(16);
        written = AtomicFile::WriteAtomically(file, std::string(4096, 'n'));
    }
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.error.empty());
    EXPECT_EQ(TempFolder::Read(file), "old content");
    EXPECT_EQ(temp.EntryCount(), 1u) << "the cut temporary file was left";
}

TEST(AtomicFileRead, TellsAMissingFileFromAnUnreadableOne) {
    TempFolder temp;
    const auto missing = AtomicFile::ReadAll(temp / "absent");
    EXPECT_TRUE(missing.missing());
    EXPECT_FALSE(missing.ok());

    fs::create_directory(temp / "folder");
    // A folder exists but cannot be read as a file. It must come back as an error with a text and
    // not as missing, so a caller can tell the two apart.
    const auto folder = AtomicFile::ReadAll(temp / "folder");
    EXPECT_FALSE(folder.ok());
    EXPECT_FALSE(folder.missing());
    EXPECT_FALSE(folder.error.empty());
}

class AtomicFileSetAside : public ::testing::Test {
protected:
    // 2024-02-29 23:59:58.500 UTC
    void SetUp() override { platform::Clock::Pin(1'709'251'198'500); }
    // The clock is shared by the process, so a pinned time would carry over into later tests.
    void TearDown() override { platform::Clock::Unpin(); }

    TempFolder temp;
};

TEST_F(AtomicFileSetAside, MovesTheFileToADatedNameBesideIt) {
    TempFolder::Write(temp / "settings.txt", "damaged");
    const auto aside = AtomicFile::SetAside(temp / "settings.txt");
    ASSERT_TRUE(aside.ok) << aside.error;
    // The name takes the pinned UTC time down to the second; the half second is dropped.
    EXPECT_EQ(aside.path, temp / "settings.txt.broken-20240229-235958");
    EXPECT_EQ(TempFolder::Read(aside.path), "damaged");
    EXPECT_FALSE(fs::exists(temp / "settings.txt"));
}

TEST_F(AtomicFileSetAside, NeverOverwritesWithinTheSameSecond) {
    TempFolder::Write(temp / "settings.txt.broken-20240229-235958", "set aside by hand");
    // The clock stands still, so both rounds ask for a name that is already taken. The first gets
    // -1 and the second -2. SetAside moves the file away, so each round writes it anew.
    for (const std::string version : {"first", "second"}) {
        TempFolder::Write(temp / "settings.txt", version);
        const auto aside = AtomicFile::SetAside(temp / "settings.txt");
        ASSERT_TRUE(aside.ok) << aside.error;
        EXPECT_EQ(TempFolder::Read(aside.path), version);
    }
    EXPECT_EQ(TempFolder::Read(temp / "settings.txt.broken-20240229-235958"), "set aside by hand");
    EXPECT_EQ(TempFolder::Read(temp / "settings.txt.broken-20240229-235958-1"), "first");
    EXPECT_EQ(TempFolder::Read(temp / "settings.txt.broken-20240229-235958-2"), "second");
}

TEST_F(AtomicFileSetAside, ReportsAFileThatIsNotThere) {
    const auto aside = AtomicFile::SetAside(temp / "absent");
    EXPECT_FALSE(aside.ok);
    EXPECT_FALSE(aside.error.empty());
    // A failed move must not create anything, not even an empty file under the dated name.
    EXPECT_EQ(temp.EntryCount(), 0u);
}

}  // namespace
