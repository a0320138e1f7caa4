#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/player/SaveWorld.h"
#include "tests/support/FullDisk.h"

namespace {

// Damaged save files as a player might find them after a disk fault, a hand edit or a hostile tool: for each,
// which keys go back to their starting values and what the player is told. Every file also holds a good name,
// a good diamond count and two owned items, which must come through.
struct Damage {
    const char* name;
    std::string keys;                 // JSON members put into "keys" after the good ones; may repeat them
    std::vector<std::string> reset;   // the keys set back, as the player reads them
    bool goodDiamonds = true;         // the good diamond count survives
    int ownedItems = 2;
};

std::string Typed(const std::string& type, const std::string& value) {
    return R"({"type": ")" + type + R"(", "value": )" + value + "}";
}

std::string Item(const std::string& id, int level) {
    return R"({"key": ")" + id + R"(", "value": {"key_id": {"type": "int32", "value": 2}, "instanceid": )"
           R"({"type": "string", "value": ")" + id + R"("}, "level": {"type": "int32", "value": )" +
           std::to_string(level) + R"(}, "count": {"type": "int32", "value": 1}, "happypoint": {"type": )"
           R"("int32", "value": 0}, "fieldshopgettime": {"type": "int64", "value": 0}}})";
}

std::string FileWith(const std::string& keys, const std::string& items) {
    return R"({"format": 2, "game": "0.1.0", "keys": {"name": )" + Typed("string", "\"Zoe\"") +
           R"(, "diamond": )" + Typed("int32", "12") + R"(, "items": )" + Typed("records_by_string", "[" + items + "]") +
           (keys.empty() ? "" : ", " + keys) + "}}";
}

std::vector<Damage> Damages() {
    const std::string gold = R"("gold": )";
    return {
        {"gold NaN", gold + Typed("double", R"("NaN")"), {"gold"}},
        {"gold infinite", gold + Typed("double", R"("Infinity")"), {"gold"}},
        {"gold negative", gold + Typed("double", "-5.0"), {"gold"}},
        {"gold near the largest double", gold + Typed("double", "1.7e308"), {"gold"}},
        {"gold beyond any double", gold + Typed("double", "1e400"), {"gold"}},
        {"gold as text", gold + Typed("double", R"("lots")"), {"gold"}},
        {"gold of an unknown type", gold + Typed("float", "10"), {"gold"}},
        {"gold of another type", gold + Typed("int64", "10"), {"gold"}},
        {"diamonds negative", R"("diamond": )" + Typed("int32", "-3"), {"diamond"}, false},
        {"diamonds beyond int32", R"("diamond": )" + Typed("int32", "2147483648"), {"diamond"}, false},
        {"attendance day 9", R"("attendday": )" + Typed("int32", "9"), {"attendday"}},
        {"bus frequency without a wait", R"("visitorfrequency": )" + Typed("int32", "46"), {"visitorfrequency"}},
        {"bus size 0", R"("visitorsize": )" + Typed("int32", "0"), {"visitorsize"}},
        {"leaving time negative", R"("offlinetime": )" + Typed("int64", "-1"), {"offlinetime"}},
        {"leaving time at the int64 limit", R"("offlinetime": )" + Typed("int64", "9223372036854775807"), {"offlinetime"}},
        {"leaving time in the year 10000", R"("offlinetime": )" + Typed("int64", "253402300800000"), {"offlinetime"}},
        {"attendance in the year 10000", R"("attendtime": )" + Typed("int64", "253402300800000"), {"attendtime"}},
        {"double gold ending past the calendar", R"("doublegoldtime": )" + Typed("int64", "9223372036854775807"),
         {"doublegoldtime"}},
        {"fast pay ending past the calendar", R"("adbillingtime": )" + Typed("int64", "300000000000000"),
         {"adbillingtime"}},
        {"roulette spins negative", R"("roulettecount": )" + Typed("int32", "-1"), {"roulettecount"}},
        {"a fifth lane", R"("billing": )" + Typed("ints_by_int", R"([{"key": 5, "value": 1}])"), {"billing"}},
        {"gold twice", gold + Typed("double", "10.0") + ", " + gold + Typed("double", "20.0"), {"gold"}},
        {"diamonds twice, both good", R"("diamond": )" + Typed("int32", "30"), {"diamond"}, false},
        {"gold three times, one unreadable",
         gold + Typed("double", "10.0") + ", " + gold + Typed("double", R"("lots")") + ", " + gold +
             Typed("double", "20.0"),
         {"gold"}},
        {"two bad keys", gold + Typed("double", R"("NaN")") + R"(, "attendcount": )" + Typed("int32", "-2"),
         {"gold", "attendcount"}},
    };
}

class CorruptedSaveTest : public SaveWorld, public ::testing::WithParamInterface<Damage> {
protected:
    void Install(const std::string& bytes) {
        std::ofstream(SavePath(), std::ios::binary) << bytes;
        Controller().Open(SavePath().parent_path());
    }
};

TEST_P(CorruptedSaveTest, ResetsOnlyTheDamagedKeysAndTellsThePlayerOnce) {
    const Damage& damage = GetParam();
    const auto start = Describe();
    const std::string bytes = FileWith(damage.keys, Item("a1", 3) + ", " + Item("a2", 4));
    Install(bytes);
    LoadData();

    EXPECT_FALSE(Controller().TakeLoadProblem()) << "the file was a save file, so it was not set aside";
    EXPECT_EQ(Player().name.Value(), "Zoe");
    EXPECT_EQ(Player().diamond.Value(), damage.goodDiamonds ? 12 : 0);
    EXPECT_EQ(Player().useritems.size(), 2u);
    const auto now = Describe();
    for (const std::string& key : damage.reset) EXPECT_EQ(now.at(key), start.at(key)) << key;

    const auto report = Controller().TakeResetReport();
    ASSERT_TRUE(report);
    std::string listed;
    for (const std::string& key : damage.reset) listed += (listed.empty() ? "" : ", ") + key;
    EXPECT_EQ(report->keys, listed);
    std::ifstream kept(report->keptAs, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bytes) << "the original is kept untouched";
    EXPECT_FALSE(Controller().TakeResetReport());

    // Written back, the file loads clean: nothing is told a second time.
    NextRun();
    LoadData();
    EXPECT_FALSE(Controller().TakeResetReport());
    EXPECT_EQ(Player().name.Value(), "Zoe");
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptedSaveTest, ::testing::ValuesIn(Damages()),
                         [](const auto& damage) {
                             std::string name = damage.param.name;
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

using CorruptedEntryTest = SaveWorld;

// One owned animal with a negative level is dropped alone; the other stays, and the report names "items".
TEST_F(CorruptedEntryTest, AnItemOutOfRangeIsDroppedAloneAndTheRestStays) {
    std::ofstream(SavePath(), std::ios::binary) << FileWith("", Item("a1", -1) + ", " + Item("a2", 4));
    Controller().Open(SavePath().parent_path());
    LoadData();
    ASSERT_EQ(Player().useritems.size(), 1u);
    EXPECT_EQ(Player().useritems.at("a2")->level, 4);
    const auto report = Controller().TakeResetReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->keys, "items");
    const auto saved = File().Load<platform::RecordsByString>("items");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->keys(), std::vector<std::string>{"a2"}) << "the dropped item leaves the file";
}

// What is no save file at all is set aside whole, and the player reads where it went.
TEST_F(CorruptedEntryTest, BytesThatAreNoSaveAreSetAsideWholeAndTold) {
    for (const std::string& bytes : {std::string("not json"), std::string("[1, 2]"), std::string(40, '{')}) {
        SCOPED_TRACE(bytes);
        std::ofstream(SavePath(), std::ios::binary) << bytes;
        Controller().Open(SavePath().parent_path());
        LoadData();
        EXPECT_EQ(Player().name.Value(), "");
        const auto problem = Controller().TakeLoadProblem();
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(".broken-"), std::string::npos) << *problem;
        EXPECT_FALSE(Controller().TakeResetReport());
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
    }
}

// On a full disk the copy of a partly unreadable save cannot be kept: the report says so instead of naming a
// copy, and the only whole original is neither written over nor left beside a broken copy.
TEST_F(CorruptedEntryTest, OnAFullDiskTheReportSaysNoCopyWasKeptAndTheOriginalStaysWhole) {
    const std::string bytes = FileWith(R"("gold": )" + Typed("double", R"("NaN")"), Item("a1", 3));
    std::ofstream(SavePath(), std::ios::binary) << bytes;
    {
        testsupport::FullDisk full(16);
        Controller().Open(SavePath().parent_path());
        LoadData();
        const auto report = Controller().TakeResetReport();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->keys, "gold");
        EXPECT_FALSE(report->kept);
        EXPECT_FALSE(report->keptAs.empty()) << "the reason is told";
        ASSERT_TRUE(File().WritesHeldBack());
        EXPECT_EQ(File().WritesHeldBack()->why, platform::SaveFile::HeldBack::Why::CopyNotKept);
        EXPECT_FALSE(File().Sync().ok);
    }
    std::ifstream original(SavePath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(original), {}), bytes);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(SavePath().parent_path())) ++files;
    EXPECT_EQ(files, 1) << "no partial copy is left in the folder";
}

}  // namespace
