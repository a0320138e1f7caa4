/*
 * Writes a value of the wrong type under one key of the save file and checks what loading and
 * later saving do with it. Each case runs through the same test: the load must log one warning and
 * leave the field at its starting value, while a sound value beside it still loads. After that the
 * paths part: a plain field is removed from the file and reported once, and a map stays as it is
 * until the group that owns it saves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/localization/LoggedWarnings.h"
#include "tests/player/SaveWorld.h"

namespace {

// A key holding a type this game never writes there, the group that owns the key and another group. A plain
// field is reset alone to its starting value; a map keeps its bytes until its own group saves again.
struct WrongType {
    std::string name;
    std::string key;
    std::function<void(platform::SaveFile&)> write;
    // Answers whether the file still holds a value of the wrong type under the key, which is how
    // the test tells kept bytes from rewritten ones.
    std::function<bool(const platform::SaveFile&)> stillThere;
    ESaveType ownGroup;
    ESaveType otherGroup;
};

std::ostream& operator<<(std::ostream& out, const WrongType& wrong) {
    return out << wrong.name;
}

// Callers name T themselves, since it decides the type written to the file: "lots" has to be
// stored as a std::string, not as a character pointer.
template <platform::SaveEntryType T>
WrongType Case(std::string name, std::string key, T value, ESaveType own, ESaveType other) {
    // The key is copied, not moved, because both lambdas after it still need it. They hold their
    // own copies, so they stay valid after this call returns.
    return {std::move(name),
            key,
            [key, value](platform::SaveFile& file) { file.Save<T>(key, value); },
            [key](const platform::SaveFile& file) { return file.Load<T>(key).has_value(); },
            own,
            other};
}

// Numbers count as wrong by type alone: 12.0 for the diamonds and a 32-bit 1000 for the offline
// time are refused although the values could be converted.
std::vector<WrongType> WrongTypes() {
    platform::RecordsByInt quests;
    // One empty record under a number. It serves as the wrong kind of map for the items, which are
    // keyed by text.
    quests.insert(1, {});
    return {
        Case<std::string>("GoldAsText", "gold", "lots", ESaveType::Goods, ESaveType::Name),
        Case<double>("DiamondAsDouble", "diamond", 12.0, ESaveType::Goods, ESaveType::Visitor),
        Case<int32_t>("NameAsNumber", "name", 7, ESaveType::Name, ESaveType::Goods),
        Case<int32_t>("OfflineTimeAsInt32", "offlinetime", 1000, ESaveType::CloseType, ESaveType::DoubleGold),
        Case<bool>("RouletteAsBool", "roulettecount", true, ESaveType::Roulette, ESaveType::AdBilling),
        Case<std::string>("BillingAsText", "billing", "1:1", ESaveType::Billing, ESaveType::Items),
        Case<platform::RecordsByInt>("ItemsKeyedByNumber", "items", quests, ESaveType::Items,
                                     ESaveType::Billing),
        Case<platform::IntsByInt>("QuestAsNumbers", "quest", platform::IntsByInt{}, ESaveType::Quest,
                                  ESaveType::Shop),
    };
}

class WrongTypeTest : public SaveWorld, public ::testing::WithParamInterface<WrongType> {};

TEST_P(WrongTypeTest, LeavesTheFieldIsLoggedAndResetsItOrKeepsItsBytesUntilItsOwnGroupSaves) {
    const auto& wrong = GetParam();
    WriteFile([&wrong](platform::SaveFile& file) {
        wrong.write(file);
        // A sound value next to the wrong one, to show that the load goes on past it.
        file.Save<int32_t>("visitorsize", 6);
    });
    auto expected = Describe();
    expected["visitorsize"] = "6";
    // Must exist before LoadData to catch what the load logs.
    LoggedWarnings warnings;
    LoadData();

    EXPECT_EQ(Describe(), expected);
    // One line exactly, so the sound key causes no warning. The ASSERT also guards the index used
    // next.
    ASSERT_EQ(warnings.Lines().size(), 1u);
    // The quotes are part of the search, so a longer key that merely contains this one does not
    // match.
    EXPECT_NE(warnings.Lines()[0].find('"' + wrong.key + '"'), std::string::npos) << warnings.Lines()[0];
    // These two are the only map cases in the list. A new map case has to be named here too, or it
    // is checked as a plain field.
    const bool map = wrong.key == "items" || wrong.key == "quest";
    if (!map) {
        EXPECT_FALSE(File().KeyExists(wrong.key)) << "reset to the starting value, which the file holds as none";
        // Taking the report also clears it, so the second call below gets nothing.
        const auto report = Controller().TakeResetReport();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->keys, wrong.key);
        // The report names a file that must exist by the time the player is told of it.
        EXPECT_TRUE(std::filesystem::exists(report->keptAs)) << report->keptAs;
        EXPECT_FALSE(Controller().TakeResetReport()) << "told once";
        return;
    }
    // Saving a group that does not own the key must leave its bytes alone.
    Controller().SavePlayer(wrong.otherGroup);
    EXPECT_TRUE(wrong.stillThere(File()));
    Controller().SavePlayer(wrong.ownGroup);
    EXPECT_FALSE(wrong.stillThere(File()));
    // The key itself stays; only the value of the wrong type has been replaced.
    EXPECT_TRUE(File().KeyExists(wrong.key));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, WrongTypeTest, ::testing::ValuesIn(WrongTypes()),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
