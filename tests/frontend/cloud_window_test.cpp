/*
 * Drives the real window program twice from written scripts, with an rclone WebDAV server on a
 * scratch folder between the two runs, then reads the second run's save file to see whose park it
 * holds. Each run gets its own data folder, seeded beforehand, so the served folder is the way by
 * which the first park reaches the second. The order of the runs matters, because the second loads
 * what the first has uploaded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "cloud/RcloneWebDav.h"
#include "platform/savefile/SaveFile.h"
#include "support/SeededRecord.h"
#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace {

// The moment the runs are pinned to, 2026-12-22 09:30 UTC.
constexpr int64_t kNow = 1'797'931'800'000;
constexpr const char* kUser = "keeper";
// The space inside makes the script's type step carry more than one word, and this exact text is
// what the output is searched for afterwards.
constexpr const char* kPassword = "s3cret pass";

// A player who has been here today, with a horse and some gold, or a newer one without either.
void SeedRecord(const std::filesystem::path& data, const std::string& name, double gold, bool horse) {
    std::filesystem::create_directories(data);
    platform::SaveFile file(data / "myfile.es3");
    testsupport::SaveReturningPlayer(file, kNow, name, gold);
    if (horse) {
        platform::RecordsByString items;
        items.insert("horse-1", testsupport::OwnedItem(1, "horse-1"));
        file.Save("items", std::move(items));
    }
    // The record must be on disk before the window program starts on this data folder.
    ASSERT_TRUE(file.Sync().ok);
}

// The steps that fill the cloud remote screen with the WebDAV server and connect.
std::string SetRemote(const std::string& address) {
    // Each field is clicked before its text is typed so that the text lands in it, and the last
    // step ends with a newline so that a caller can append more steps directly.
    return "wait-screen cloudremote\n"
           "click-button cloudremote webdavToggle\n"
           "click-button cloudremote addressField\n"
           "type " + address + "\n"
           "click-button cloudremote userField\n"
           "type " + std::string(kUser) + "\n"
           "click-button cloudremote passwordField\n"
           "type " + std::string(kPassword) + "\n"
           "click-button cloudremote okBtn\n";
}

// Two data folders are two machines. On the first a guest links the park to a WebDAV server through the
// options' link button and the cloud remote screen, which saves it there; on the second the player picks the
// account sign-in, sets the same remote in the screen the choice opens, and loads the cloud copy from the
// options. The second machine's record then holds the first one's park.
TEST(CloudWindow, ARemoteSetInTheScreenCarriesTheParkToAnotherDataFolder) {
    if (!cloudtest::RcloneWebDav::Installed()) GTEST_SKIP() << "rclone is not installed (scripts/install-deps.sh)";
    testsupport::TempDir scratch;
    const auto served = scratch.path() / "served";
    std::filesystem::create_directories(served);
    cloudtest::RcloneWebDav server(served, kUser, kPassword);
    ASSERT_TRUE(server.ready());
    // The same moment as kNow, which counts it in milliseconds; were the two apart, the seeded
    // visit and the run could fall on different days.
    const std::string now = "2026-12-22T09:30:00Z";

    const auto first = scratch.path() / "first";
    // Name, gold and horse all differ from the second seed below, so each can tell which park the
    // final record holds.
    SeedRecord(first, "Keeper", 4321.0, true);
    // No quit step ends this script: the OK closes the game, and the 600 frames leave it time to
    // do so.
    const auto link = scratch.Write("link.txt",
                                    "wait-screen login\n"
                                    "click-button login guestBtn\n"
                                    "wait-screen MessageBox_YESNO\n"
                                    "click-button MessageBox_YESNO yesBtn\n"
                                    "wait-scene SceneMain\n"
                                    "wait-frames 30\n"
                                    "click-button main option\n"
                                    "wait-screen option\n"
                                    "click-button option federationBtn\n" +
                                        SetRemote(server.address()) +
                                        "wait-screen MessageBox_OK       # linked and saved: OK closes the game\n"
                                        "click-button MessageBox_OK okBtn\n"
                                        "wait-frames 600\n");
    const auto linked = testsupport::RunWindowProgram(scratch.path(), "",
                                                      "--size 540x960 " + testsupport::ScriptedRun(now, first, link));
    ASSERT_EQ(linked.exitCode, 0) << linked.err;
    EXPECT_NE((linked.out + linked.err).find("Save Success"), std::string::npos) << linked.err;
    // Looks into the served folder itself, so the upload is proved apart from the message the
    // program prints.
    EXPECT_TRUE(std::filesystem::exists(served / "SaveData.slot"));
    // Exactly read and write for the owner, 0600: one more bit for the group or others fails the
    // comparison.
    EXPECT_EQ(std::filesystem::status(first / "cloud.txt").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(linked.out.find(kPassword), std::string::npos);
    EXPECT_EQ(linked.err.find(kPassword), std::string::npos);

    const auto second = scratch.path() / "second";
    SeedRecord(second, "Other", 10.0, false);
    const auto load = scratch.Write("load.txt",
                                    "wait-screen login\n"
                                    "click-button login googleBtn\n" +
                                        SetRemote(server.address()) +
                                        "wait-scene SceneMain\n"
                                        "wait-frames 30\n"
                                        "click-button main option\n"
                                        "wait-screen option\n"
                                        "click-button option loadBtn\n"
                                        "wait-screen MessageBox_YESNO\n"
                                        "click-button MessageBox_YESNO yesBtn\n"
                                        "wait-screen MessageBox_OK       # told by the park built again\n"
                                        "click-button MessageBox_OK okBtn\n"
                                        "wait-frames 30\n"
                                        "quit\n");
    const auto loaded = testsupport::RunWindowProgram(scratch.path(), "",
                                                      "--size 540x960 " + testsupport::ScriptedRun(now, second, load));
    ASSERT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_EQ(loaded.err.find(kPassword), std::string::npos);

    platform::SaveFile record(second / "myfile.es3");
    ASSERT_FALSE(record.LoadProblem()) << *record.LoadProblem();
    EXPECT_EQ(record.Load<std::string>("name"), "Keeper");
    // A lower bound, since the game runs on after the load and may earn more. A missing amount
    // counts as 0 and fails, as would the 10 this machine was seeded with.
    EXPECT_GE(record.Load<double>("gold").value_or(0.0), 4321.0);
    const auto items = record.Load<platform::RecordsByString>("items");
    ASSERT_TRUE(items.has_value());
    EXPECT_NE(items->find("horse-1"), nullptr);
    bool keptOwn = false;
    // A match at position 0 means the name starts with the prefix, whatever follows it; one such
    // file is enough.
    for (const auto& entry : std::filesystem::directory_iterator(second))
        keptOwn = keptOwn || entry.path().filename().string().rfind("myfile.es3.before-load-", 0) == 0;
    EXPECT_TRUE(keptOwn) << "the second machine's own park is kept beside the loaded one";
}

}  // namespace
