#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/savefile/SaveFile.h"
#include "savefile/EveryTypeSample.h"
#include "savefile/UnusableSaveCases.h"

namespace {

using platform::IntsByInt;
using platform::RecordsByInt;
using platform::SaveFile;
using platform::SaveRecord;

// A file object that is not backed by anything on disk: its path cannot exist.
SaveFile Unbacked() {
    return SaveFile("/dev/null/absent");
}

TEST(SaveFileBytes, EveryTypeSurvivesGetBytesIntoAnotherFile) {
    SaveFile device = Unbacked();
    everytype::SaveEveryType(device);
    SaveFile other = Unbacked();
    const auto merged = other.MergeBytes(device.GetBytes());
    ASSERT_TRUE(merged.ok) << merged.error;
    everytype::ExpectEveryType(other);
    EXPECT_EQ(other.GetBytes(), device.GetBytes());
}

TEST(SaveFileBytes, MergeReplacesOnlyTheIncomingKeysAndAddsNewOnesAtTheEnd) {
    SaveFile local = Unbacked();
    local.Save("gold", 10.0);
    local.Save("name", "local");
    RecordsByInt localQuests;
    SaveRecord quest;
    quest.Set<int32_t>("count", 1);
    localQuests.insert(1, quest);
    localQuests.insert(2, quest);
    local.Save("quest", localQuests);

    SaveFile cloud = Unbacked();
    cloud.Save<int32_t>("diamond", 5);
    cloud.Save<int32_t>("name", 7);
    RecordsByInt cloudQuests;
    quest.Set<int32_t>("count", 9);
    cloudQuests.insert(3, quest);
    cloud.Save("quest", cloudQuests);

    const auto merged = local.MergeBytes(cloud.GetBytes());
    ASSERT_TRUE(merged.ok) << merged.error;
    EXPECT_EQ(local.Keys(), (std::vector<std::string>{"gold", "name", "quest", "diamond"}));
    EXPECT_EQ(local.Load<double>("gold"), 10.0);
    EXPECT_EQ(local.Load<int32_t>("name"), 7) << "the incoming type replaces the local one as well";
    EXPECT_EQ(local.Load<int32_t>("diamond"), 5);
    // A map is one value: the incoming map replaces the local one whole, it is not merged entry by entry.
    const auto quests = local.Load<RecordsByInt>("quest");
    ASSERT_TRUE(quests);
    EXPECT_EQ(quests->keys(), std::vector<int32_t>{3});
    EXPECT_EQ(quests->at(3).Get<int32_t>("count"), 9);
}

TEST(SaveFileBytes, MergingEmptyContentsChangesNothing) {
    SaveFile local = Unbacked();
    everytype::SaveEveryType(local);
    const std::string before = local.GetBytes();
    ASSERT_TRUE(local.MergeBytes(Unbacked().GetBytes()).ok);
    EXPECT_EQ(local.GetBytes(), before);
}

class SaveFileRefusedBytes : public testing::TestWithParam<UnusableSave> {};

TEST_P(SaveFileRefusedBytes, FailWithTheReasonAndChangeNothing) {
    SaveFile local = Unbacked();
    everytype::SaveEveryType(local);
    const std::string before = local.GetBytes();
    const auto merged = local.MergeBytes(GetParam().bytes);
    EXPECT_FALSE(merged.ok);
    EXPECT_NE(merged.error.find(GetParam().reason), std::string::npos) << merged.error;
    EXPECT_EQ(local.GetBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Unusable, SaveFileRefusedBytes, testing::ValuesIn(UnusableSaves()),
                         UnusableSaveName);

// The cloud slot and older installs carry files in this encoding, so it must not drift by accident.
TEST(SaveFileEncoding, WritesTheDocumentedJson) {
    SaveFile file = Unbacked();
    file.Save("gold", 500.0);
    file.Save<int64_t>("offlinetime", std::numeric_limits<int64_t>::max());
    file.Save("nan", std::nan(""));
    IntsByInt billing;
    billing.insert(2, 1);
    file.Save("billing", billing);

    const std::string bytes = file.GetBytes();
    EXPECT_NE(bytes.find("500.0"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("9223372036854775807"), std::string::npos) << bytes;
    const auto json = nlohmann::ordered_json::parse(bytes);
    EXPECT_EQ(json["format"], 2);
    EXPECT_EQ(json["game"], "");
    const auto& keys = json["keys"];
    EXPECT_EQ(keys["gold"]["type"], "double");
    EXPECT_TRUE(keys["gold"]["value"].is_number_float());
    EXPECT_EQ(keys["offlinetime"]["type"], "int64");
    EXPECT_EQ(keys["offlinetime"]["value"].get<int64_t>(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(keys["nan"]["value"], "NaN");
    EXPECT_EQ(keys["billing"]["type"], "ints_by_int");
    EXPECT_EQ(keys["billing"]["value"], nlohmann::ordered_json::parse(R"([{"key": 2, "value": 1}])"));
}

// Each older format is read through its migration; the fixtures are files as those versions wrote them.
TEST(SaveFileEncoding, OlderFormatsAreBroughtUpToTheCurrentOne) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string writtenBy;
    };
    const Case cases[] = {
        {"format 1, which named no game",
         "{\n  \"format\": 1,\n  \"keys\": {\n    \"gold\": {\"type\":\"double\",\"value\":512.5},\n"
         "    \"billing\": {\"type\":\"ints_by_int\",\"value\":[\n      {\"key\":1,\"value\":2}\n    ]}\n  }\n}\n",
         ""},
        {"format 2", R"({"format": 2, "game": "0.1.0", "keys": {"gold": {"type": "double", "value": 512.5},
           "billing": {"type": "ints_by_int", "value": [{"key": 1, "value": 2}]}}})",
         "0.1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = platform::SaveFileCodec::Decode(c.bytes);
        ASSERT_TRUE(decoded.contents) << decoded.error;
        EXPECT_TRUE(decoded.unreadable.empty());
        EXPECT_EQ(decoded.writtenBy, c.writtenBy);
        EXPECT_EQ(decoded.contents->keys(), (std::vector<std::string>{"gold", "billing"}));
        EXPECT_EQ(std::get<double>(*decoded.contents->find("gold")), 512.5);
        EXPECT_EQ(std::get<IntsByInt>(*decoded.contents->find("billing")).at(1), 2);
        EXPECT_EQ(platform::SaveFileCodec::Decode(platform::SaveFileCodec::Encode(*decoded.contents, "0.1.0")).writtenBy,
                  "0.1.0");
    }
}

TEST(SaveFileEncoding, ReadsAHandWrittenFileIgnoringUnknownMembers) {
    const std::string written = R"({
      "format": 1, "writer": "a later version",
      "keys": {
        "gold": {"type": "double", "value": 500, "note": "whole numbers are doubles too"},
        "diamond": {"type": "int32", "value": -3},
        "neginf": {"type": "double", "value": "-Infinity"},
        "quest": {"type": "records_by_int", "value": [
          {"key": 3, "value": {"count": {"type": "int32", "value": 1}}},
          {"key": 1, "value": {"IsGet": {"type": "bool", "value": true}}},
          {"key": 3, "value": {"count": {"type": "int32", "value": 2}}}
        ]},
        "items": {"type": "records_by_string", "value": [{"key": "x1", "value": {}}]}
      }
    })";
    SaveFile file = Unbacked();
    const auto merged = file.MergeBytes(written);
    ASSERT_TRUE(merged.ok) << merged.error;
    EXPECT_EQ(file.Keys(), (std::vector<std::string>{"gold", "diamond", "neginf", "quest", "items"}));
    EXPECT_EQ(file.Load<double>("gold"), 500.0);
    EXPECT_EQ(file.Load<int32_t>("diamond"), -3);
    EXPECT_EQ(file.Load<double>("neginf"), -std::numeric_limits<double>::infinity());
    const auto quests = file.Load<RecordsByInt>("quest");
    ASSERT_TRUE(quests);
    EXPECT_EQ(quests->keys(), (std::vector<int32_t>{3, 1})) << "a repeated key replaces the earlier entry";
    EXPECT_EQ(quests->at(3).Get<int32_t>("count"), 2);
    EXPECT_EQ(quests->at(1).Get<bool>("IsGet"), true);
    const auto items = file.Load<platform::RecordsByString>("items");
    ASSERT_TRUE(items);
    EXPECT_TRUE(items->at("x1").AllFields().empty());
}

TEST(SaveFileEncoding, TextThatIsNotUtf8IsWrittenReadably) {
    SaveFile file = Unbacked();
    file.Save("name", "Zoo\xff");
    SaveFile other = Unbacked();
    const auto merged = other.MergeBytes(file.GetBytes());
    ASSERT_TRUE(merged.ok) << merged.error;
    EXPECT_EQ(other.Load<std::string>("name"), "Zoo\xEF\xBF\xBD");
}

}  // namespace
