#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "platform/localization/Languages.h"
#include "platform/savefile/SaveFile.h"
#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace platform {
// Names the language in the test's listing instead of its bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }
}  // namespace platform

namespace {

// The share of pixels that differ between two pictures of the same size; none when either is missing.
std::optional<double> ChangedShare(const std::filesystem::path& a, const std::filesystem::path& b) {
    int width = 0, height = 0, channels = 0, otherWidth = 0, otherHeight = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> first(
        stbi_load(a.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
    std::unique_ptr<unsigned char, void (*)(void*)> second(
        stbi_load(b.string().c_str(), &otherWidth, &otherHeight, &channels, 4), stbi_image_free);
    if (!first || !second || width != otherWidth || height != otherHeight) return std::nullopt;
    const size_t pixels = static_cast<size_t>(width) * height;
    size_t changed = 0;
    for (size_t i = 0; i < pixels; ++i)
        if (std::memcmp(first.get() + i * 4, second.get() + i * 4, 3) != 0) ++changed;
    return static_cast<double>(changed) / static_cast<double>(pixels);
}

// Plays SCRIPT in the real program's offscreen window at the moment NOW, on the data folder DATA; the run must
// end by the script's own leaving (exit 0).
void PlayWindow(const testsupport::TempDir& scratch, const std::filesystem::path& data, const std::string& now,
                const std::string& script) {
    const auto file = scratch.Write("play.txt", script);
    const auto run = testsupport::RunWindowProgram(scratch.path(), "TUSKARA_ADS=1",
                                                   "--size 540x960 " + testsupport::ScriptedRun(now, data, file));
    ASSERT_EQ(run.exitCode, 0) << run.err;
}

constexpr const char* kLeave =
    "key Escape\n"
    "wait-screen MessageBox_YESNO\n"
    "click-button MessageBox_YESNO yesBtn\n";

// A new player, by mouse and keyboard only: signs in as a guest, types a name in three scripts, takes the
// first attendance and follows every step of the tutorial to its end (the first animal with its reveal, lane
// 1 raised, the bus made bigger), then zooms the park and leaves through the back key.
std::string FirstSessionScript(const std::filesystem::path& shots) {
    const auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    return "wait-screen login\n"
           "click-button login guestBtn\n"
           "wait-screen MessageBox_YESNO\n"
           "click-button MessageBox_YESNO yesBtn\n"
           "wait-scene SceneMain\n"
           "wait-screen inputname\n"
           "click-button inputname inputField\n"
           "type Mina 미나 🦒\n"
           "key Return\n"
           "wait-screen attend\n"
           "click-button attend getBtn\n"
           "wait-screen tutorialmsg\n"
           "click-button tutorialmsg mainBtn   # step00\n"
           "wait-frames 30\n" +
           shot("locked-before.png") +
           "wheel -8                           # the camera stays put while the tutorial runs\n"
           "wait-frames 30\n" +
           shot("locked-after.png") +
           "click-object 1\n"
           "wait-screen zooinfo\n"
           "click-button zooinfo makeBtn\n"
           "wait-screen aroundview\n"
           "wait-frames 100                    # the reveal: the effect, then the model\n"
           "click-button aroundview closeBtn\n"
           "wait-screen zooinfo\n"
           "click-button zooinfo closeBtn\n"
           "wait-frames 30\n"
           "click-object BillingPoint1\n"
           "wait-screen lanes\n"
           "click-button lanes upgradeBtn 0\n"
           "wait-frames 10\n"
           "click-button lanes closeBtn\n"
           "wait-frames 30\n"
           "click-object BusStop\n"
           "wait-screen boat\n"
           "click-button boat sizeButton\n"
           "wait-frames 10\n"
           "click-button boat closeBtn\n"
           "wait-frames 30\n"
           "click-button tutorialmsg mainBtn   # step11\n"
           "wait-frames 10\n"
           "click-button tutorialmsg mainBtn   # step12\n"
           "wait-frames 30\n" +
           shot("free-before.png") +
           "drag 360 900 360 300               # the tutorial is over: a drag pans the park again\n"
           "wait-frames 30\n" +
           shot("free-after.png") +
           "click-button main roulette         # nothing covers the HUD any more\n"
           "wait-screen roulette\n"
           "key Escape\n"
           "wait-frames 30\n" +
           kLeave;
}

// The first session in each language the player can choose, stored before the start as the language screen
// stores it: the screens' buttons are found by name, so every language's session runs the same way.
class FirstSessionInEachLanguage : public ::testing::TestWithParam<platform::Language> {};

TEST_P(FirstSessionInEachLanguage, ANewPlayerFollowsTheWholeTutorialByMouseAndTheRecordHoldsEveryStep) {
    testsupport::TempDir scratch;
    const auto data = scratch.path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "settings.txt") << "tuskara-settings 1\nlanguage=int:" << GetParam().stored << "\n";
    PlayWindow(scratch, data, "2026-12-22T09:30:00Z", FirstSessionScript(scratch.path()));

    platform::SaveFile record(data / "myfile.es3");
    ASSERT_FALSE(record.LoadProblem()) << *record.LoadProblem();
    EXPECT_EQ(record.Load<std::string>("name"), "Mina 미나 🦒");
    EXPECT_EQ(record.Load<int32_t>("attendday"), 1);
    EXPECT_EQ(record.Load<int32_t>("attendcount"), 1);
    EXPECT_EQ(record.Load<int32_t>("visitorsize"), 2);

    const auto lanes = record.Load<platform::IntsByInt>("billing");
    ASSERT_TRUE(lanes && lanes->find(1) != nullptr);
    EXPECT_EQ(*lanes->find(1), 2);

    // The three field shops of the first attendance, and exactly one animal: the horse at level 1.
    const auto items = record.Load<platform::RecordsByString>("items");
    ASSERT_TRUE(items);
    std::set<int32_t> keys;
    int animals = 0;
    for (const auto& [id, item] : *items) {
        const int32_t key = item.Get<int32_t>("key_id").value_or(-1);
        keys.insert(key);
        if (key >= 1 && key <= 8) {
            ++animals;
            EXPECT_EQ(key, 1);
            EXPECT_EQ(item.Get<int32_t>("level"), 1);
        }
    }
    EXPECT_TRUE(keys.count(11) && keys.count(12) && keys.count(13));
    EXPECT_EQ(animals, 1);

    // While the tutorial ran the wheel moved nothing but the visitors; once it ended a drag panned the park.
    const auto locked = ChangedShare(scratch.path() / "locked-before.png", scratch.path() / "locked-after.png");
    const auto free = ChangedShare(scratch.path() / "free-before.png", scratch.path() / "free-after.png");
    ASSERT_TRUE(locked && free);
    EXPECT_LT(*locked, 0.1);
    EXPECT_GT(*free, 0.2);
    EXPECT_NE(testsupport::ReadFile(data / "settings.txt").find("language=int:" + std::to_string(GetParam().stored)),
              std::string::npos)
        << "the language stays chosen";
}

INSTANTIATE_TEST_SUITE_P(FirstSessionWindow, FirstSessionInEachLanguage, ::testing::ValuesIn(platform::kLanguages),
                         [](const auto& language) { return std::string(language.param.name); });

}  // namespace

namespace {

double Gold(const std::filesystem::path& data) {
    platform::SaveFile record(data / "myfile.es3");
    return record.Load<double>("gold").value_or(-1.0);
}

// The same player comes back: six hours later the offline screen pays twice the takings after a watched ad
// (the attendance was taken today) and a roulette spin is used; the next UTC day brings the attendance again,
// whose daily reset gives the spin back.
TEST(FirstSessionWindow, AReturningPlayerCollectsTheOfflineTakingsAndTheNextDayTheAttendance) {
    testsupport::TempDir scratch;
    const auto data = scratch.path() / "data";
    PlayWindow(scratch, data, "2026-12-22T09:30:00Z", FirstSessionScript(scratch.path()));
    const double left = Gold(data);
    ASSERT_GE(left, 0.0);

    PlayWindow(scratch, data, "2026-12-22T15:30:00Z",
               std::string("wait-scene SceneMain\n"
                           "wait-screen offline\n"
                           "click-button offline watchADBtn\n"
                           "wait-screen rewardedad\n"
                           "wait-frames 200                    # the one-second ad runs out and pays\n"
                           "click-button main roulette\n"
                           "wait-screen roulette\n"
                           "click-button roulette spinBtn\n"
                           "wait-frames 600                    # the ad, then the wheel turns and stops\n"
                           "click-button roulette closeBtn\n"
                           "wait-frames 30\n") +
                   kLeave);
    EXPECT_GT(Gold(data), left);
    EXPECT_EQ(platform::SaveFile(data / "myfile.es3").Load<int32_t>("roulettecount"), 4);

    PlayWindow(scratch, data, "2026-12-23T08:00:00Z",
               std::string("wait-scene SceneMain\n"
                           "wait-screen attend\n"
                           "click-button attend getBtn\n"
                           "wait-screen offline\n"
                           "click-button offline closeBtn\n"
                           "wait-frames 30\n") +
                   kLeave);
    platform::SaveFile record(data / "myfile.es3");
    ASSERT_FALSE(record.LoadProblem()) << *record.LoadProblem();
    EXPECT_EQ(record.Load<int32_t>("attendday"), 2);
    EXPECT_EQ(record.Load<int32_t>("attendcount"), 2);
    EXPECT_EQ(record.Load<int32_t>("roulettecount"), 5);
}

}  // namespace
