/*
 * Checks that StoredSettings keeps typed values in a text file and copes with files it cannot
 * read. Most tests write through one instance and read through a second one on the same folder, so
 * the values must have passed through the disk. The damaged file suite pins the clock, because the
 * name given to a file set aside holds the time. The last test covers the shared instance reached
 * through Open and Current.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/storage/StoredSettings.h"
#include "storage/TempFolder.h"

namespace {

using platform::StoredSettings;
namespace fs = std::filesystem;

TEST(StoredSettings, IntsAndFloatsSurviveAReopen) {
    TempFolder temp;
    // The key holds the three characters that would break a line of the file if written raw: the
    // separator, the escape sign and a line feed.
    const std::string oddKey = "a=b%c\nd";
    {
        StoredSettings settings(temp.path());
        // A folder without a settings file is a normal first start, not a problem to report.
        EXPECT_FALSE(settings.LoadProblem());
        EXPECT_TRUE(settings.SetInt("language", 23).ok);
        EXPECT_TRUE(settings.SetInt("login", 3).ok);
        EXPECT_TRUE(settings.SetInt("min", INT_MIN).ok);
        EXPECT_TRUE(settings.SetFloat("fx", 0.35f).ok);
        EXPECT_TRUE(settings.SetFloat("tiny", std::numeric_limits<float>::denorm_min()).ok);
        EXPECT_TRUE(settings.SetFloat(oddKey, -1e30f).ok);
        // The second write to "login" replaces the 3 set above, so the reopened file must give 1.
        EXPECT_TRUE(settings.SetInt("login", 1).ok);
    }
    StoredSettings reopened(temp.path());
    EXPECT_FALSE(reopened.LoadProblem());
    EXPECT_EQ(reopened.GetInt("language"), 23);
    EXPECT_EQ(reopened.GetInt("login"), 1);
    EXPECT_EQ(reopened.GetInt("min"), INT_MIN);
    // The comparison is exact, so the stored text must carry enough digits to give back the same
    // float.
    EXPECT_EQ(reopened.GetFloat("fx"), 0.35f);
    EXPECT_EQ(reopened.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reopened.GetFloat(oddKey), -1e30f);
    // In the file "=" becomes %3D, "%" becomes %25 and the line feed %0A; the leading line feed in
    // the pattern shows that the key starts its own line.
    EXPECT_NE(TempFolder::Read(reopened.FilePath()).find("\na%3Db%25c%0Ad=float:"), std::string::npos);
}

TEST(StoredSettings, AbsentKeysAndOtherTypesGiveTheDefault) {
    TempFolder temp;
    StoredSettings settings(temp.path());
    ASSERT_TRUE(settings.SetFloat("background", 0.5f).ok);
    ASSERT_TRUE(settings.SetInt("login", 3).ok);
    EXPECT_TRUE(settings.HasKey("background"));
    EXPECT_FALSE(settings.HasKey("language"));
    EXPECT_EQ(settings.GetInt("language"), 0);
    EXPECT_EQ(settings.GetInt("language", 10), 10);
    // Types are not converted: "background" holds a float, so GetInt gives the caller's 7 instead
    // of a rounded 0.5.
    EXPECT_EQ(settings.GetInt("background", 7), 7);
    EXPECT_EQ(settings.GetFloat("login", 0.25f), 0.25f);

    // A key holds one value of one type, so storing an int drops the float 0.5 and GetFloat falls
    // back to its default.
    ASSERT_TRUE(settings.SetInt("background", 1).ok);
    EXPECT_EQ(settings.GetFloat("background", 0.25f), 0.25f);
    EXPECT_EQ(settings.GetInt("background"), 1);
}

TEST(StoredSettings, DeletedKeysStayDeleted) {
    TempFolder temp;
    {
        StoredSettings settings(temp.path());
        ASSERT_TRUE(settings.SetInt("login", 3).ok);
        ASSERT_TRUE(settings.SetInt("language", 10).ok);
        EXPECT_TRUE(settings.DeleteKey("login").ok);
        // Deleting a key that was never set counts as success.
        EXPECT_TRUE(settings.DeleteKey("never-set").ok);
    }
    StoredSettings reopened(temp.path());
    EXPECT_FALSE(reopened.HasKey("login"));
    EXPECT_EQ(reopened.GetInt("language"), 10);
}

TEST(StoredSettings, NanAndInfinityRoundTrip) {
    TempFolder temp;
    {
        StoredSettings settings(temp.path());
        ASSERT_TRUE(settings.SetFloat("nan", std::nanf("")).ok);
        ASSERT_TRUE(settings.SetFloat("inf", -std::numeric_limits<float>::infinity()).ok);
    }
    StoredSettings reopened(temp.path());
    EXPECT_FALSE(reopened.LoadProblem());
    // NaN is unequal to itself, so it needs isnan where infinity can be compared directly.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    EXPECT_EQ(reopened.GetFloat("inf"), -std::numeric_limits<float>::infinity());
}

TEST(StoredSettings, AFailedWriteIsReportedAndTheValueKeptForTheSession) {
    TempFolder temp;
    TempFolder::Write(temp / "file", "");
    // The parent "file" is a regular file, so the folder "config" cannot be made below it and the
    // write must fail.
    StoredSettings settings(temp / "file" / "config");
    EXPECT_FALSE(settings.LoadProblem());
    const auto written = settings.SetInt("language", 23);
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.error.empty());
    // The value stays in memory although it did not reach the disk, and a later Save tries again
    // and reports its own failure.
    EXPECT_EQ(settings.GetInt("language"), 23);
    EXPECT_FALSE(settings.Save().ok);
}

class DamagedSettingsFile : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { platform::Clock::Pin(1'700'000'000'000); }  // 2023-11-14 22:13:20 UTC
    // The pinned time is shared by the whole process, so it must not leak into later tests.
    void TearDown() override { platform::Clock::Unpin(); }
};

TEST_P(DamagedSettingsFile, IsKeptAsideReportedAndReplacedByEmptySettings) {
    TempFolder temp;
    const fs::path file = temp / StoredSettings::FileName;
    TempFolder::Write(file, GetParam());
    StoredSettings settings(temp.path());

    ASSERT_TRUE(settings.LoadProblem());
    // The suffix is the pinned moment in UTC, as date and time: 20231114-221320.
    const fs::path aside = temp / "settings.txt.broken-20231114-221320";
    EXPECT_NE(settings.LoadProblem()->find(aside.string()), std::string::npos) << *settings.LoadProblem();
    EXPECT_EQ(TempFolder::Read(aside), GetParam());
    // Nothing is salvaged: one parameter has a valid language=int:23 before its broken line, and
    // even that value is dropped.
    EXPECT_FALSE(settings.HasKey("language"));
    // The damaged file is moved, not copied, so its old name is free for the next save.
    EXPECT_FALSE(fs::exists(file));

    ASSERT_TRUE(settings.SetInt("login", 3).ok);
    EXPECT_EQ(StoredSettings(temp.path()).GetInt("login"), 3);
    // Saving new settings must leave the bytes set aside untouched.
    EXPECT_EQ(TempFolder::Read(aside), GetParam());
}

// The contents are, in order: an empty file, 64 zero bytes, no header line, an int with trailing
// text, an int out of range, an unknown type, a line without "=", an escape with one hex digit,
// and a good line followed by a bad float.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedSettingsFile,
                         ::testing::Values(std::string(), std::string(64, '\0'), "language=int:23\n",
                                           "tuskara-settings 1\nlanguage=int:2x\n",
                                           "tuskara-settings 1\nlanguage=int:99999999999\n",
                                           "tuskara-settings 1\nfx=double:0.5\n", "tuskara-settings 1\nfx\n",
                                           "tuskara-settings 1\nf%4=float:1\n",
                                           "tuskara-settings 1\nlanguage=int:23\nfx=float:0.5x\n"));

TEST(StoredSettingsFile, AcceptsBlankLinesAndWindowsLineEnds) {
    TempFolder temp;
    TempFolder::Write(temp / StoredSettings::FileName,
                      "tuskara-settings 1\r\nlanguage=int:10\r\n\r\nfx=float:1\r\n");
    StoredSettings settings(temp.path());
    EXPECT_FALSE(settings.LoadProblem());
    EXPECT_EQ(settings.GetInt("language"), 10);
    EXPECT_EQ(settings.GetFloat("fx"), 1.0f);
}

TEST(StoredSettingsFile, AnUnreadableFileIsKeptAsideToo) {
    TempFolder temp;
    // A non-empty folder under the settings file's name cannot be read as a file, yet it can still
    // be renamed.
    fs::create_directories(temp / StoredSettings::FileName / "inside");
    StoredSettings settings(temp.path());
    ASSERT_TRUE(settings.LoadProblem());
    EXPECT_TRUE(settings.SetInt("login", 1).ok);
    EXPECT_EQ(StoredSettings(temp.path()).GetInt("login"), 1);
    // The two entries are the folder moved aside and the newly written settings file.
    EXPECT_EQ(temp.EntryCount(), 2u);
}

TEST(StoredSettingsCurrent, OpenSwitchesTheGamesSettingsInPlace) {
    TempFolder first;
    TempFolder second;
    TempFolder::Write(second / StoredSettings::FileName, "tuskara-settings 1\nlanguage=int:23\n");

    StoredSettings& current = StoredSettings::Open(first.path());
    EXPECT_EQ(&current, &StoredSettings::Current());
    ASSERT_TRUE(StoredSettings::Current().SetInt("login", 3).ok);
    // A second instance sees the value while the first is still alive, so SetInt writes at once
    // and does not wait for the destructor.
    EXPECT_EQ(StoredSettings(first.path()).GetInt("login"), 3);

    // Open reloads the one shared object, so references taken earlier stay valid but now show the
    // second folder's values.
    EXPECT_EQ(&StoredSettings::Open(second.path()), &current);
    EXPECT_EQ(current.GetInt("language"), 23);
    EXPECT_FALSE(current.HasKey("login"));
}

}  // namespace
