#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/savefile/SaveFile.h"
#include "savefile/EveryTypeSample.h"
#include "storage/TempFolder.h"

namespace {

using platform::IntsByInt;
using platform::RecordsByInt;
using platform::RecordsByString;
using platform::SaveFile;
using platform::SaveRecord;

TEST(SaveFileValues, EveryTypeSurvivesSyncAndReopen) {
    TempFolder temp;
    {
        SaveFile file(temp / "myfile.es3");
        EXPECT_FALSE(file.LoadProblem());
        EXPECT_TRUE(file.Keys().empty());
        everytype::SaveEveryType(file);
        const auto synced = file.Sync();
        ASSERT_TRUE(synced.ok) << synced.error;
    }
    SaveFile reopened(temp / "myfile.es3");
    EXPECT_FALSE(reopened.LoadProblem()) << *reopened.LoadProblem();
    everytype::ExpectEveryType(reopened);
}

// The stored types in the order of the list below; a key of each type must load as that type only.
std::vector<bool> LoadableAs(const SaveFile& file, const std::string& key) {
    return {file.Load<int32_t>(key).has_value(),      file.Load<int64_t>(key).has_value(),
            file.Load<double>(key).has_value(),       file.Load<bool>(key).has_value(),
            file.Load<std::string>(key).has_value(),  file.Load<RecordsByString>(key).has_value(),
            file.Load<RecordsByInt>(key).has_value(), file.Load<IntsByInt>(key).has_value()};
}

TEST(SaveFileValues, AKeyLoadsOnlyAsTheTypeItWasSavedWith) {
    const std::vector<std::string> keys = {
        "int32", "int64", "double", "bool", "string", "records_by_string", "records_by_int", "ints_by_int"};
    TempFolder temp;
    {
        SaveFile file(temp / "myfile.es3");
        // Values that would pass for another type if types were guessed from the text.
        file.Save<int32_t>("int32", 1);
        file.Save<int64_t>("int64", 1);
        file.Save("double", 1.0);
        file.Save("bool", true);
        file.Save("string", "1");
        file.Save("records_by_string", RecordsByString{});
        file.Save("records_by_int", RecordsByInt{});
        file.Save("ints_by_int", IntsByInt{});
        ASSERT_TRUE(file.Sync().ok);
    }
    SaveFile reopened(temp / "myfile.es3");
    for (std::size_t index = 0; index < keys.size(); ++index) {
        std::vector<bool> expected(keys.size(), false);
        expected[index] = true;
        EXPECT_EQ(LoadableAs(reopened, keys[index]), expected) << keys[index];
    }
    EXPECT_EQ(LoadableAs(reopened, "absent"), std::vector<bool>(keys.size(), false));
}

TEST(SaveFileValues, ARecordFieldGivesOnlyTheTypeItWasSetWith) {
    SaveRecord record;
    record.Set<int32_t>("level", 3);
    record.Set<int64_t>("endtime", 3);
    record.Set("buycash", 3.0);
    record.Set("isDone", true);
    record.Set("instanceid", "3");
    EXPECT_EQ(record.Get<int32_t>("level"), 3);
    EXPECT_FALSE(record.Get<int64_t>("level"));
    EXPECT_EQ(record.Get<int64_t>("endtime"), 3);
    EXPECT_FALSE(record.Get<int32_t>("endtime"));
    EXPECT_EQ(record.Get<double>("buycash"), 3.0);
    EXPECT_FALSE(record.Get<int32_t>("buycash"));
    EXPECT_EQ(record.Get<bool>("isDone"), true);
    EXPECT_FALSE(record.Get<int32_t>("isDone"));
    EXPECT_EQ(record.Get<std::string>("instanceid"), "3");
    EXPECT_FALSE(record.Get<int32_t>("instanceid"));
    EXPECT_FALSE(record.Has("count"));
    EXPECT_FALSE(record.Get<int32_t>("count"));

    record.Set("level", "now text");
    EXPECT_FALSE(record.Get<int32_t>("level"));
    EXPECT_EQ(record.AllFields().keys(),
              (std::vector<std::string>{"level", "endtime", "buycash", "isDone", "instanceid"}));
}

TEST(SaveFileValues, SavingAgainReplacesTheValueAndTypeInPlace) {
    SaveFile file("/dev/null/absent");
    file.Save<int32_t>("diamond", 5);
    file.Save("gold", 1.0);
    file.Save("name", "zoo");
    file.Save("diamond", "five");
    file.Save("gold", 2.5);
    EXPECT_FALSE(file.Load<int32_t>("diamond"));
    EXPECT_EQ(file.Load<std::string>("diamond"), "five");
    EXPECT_EQ(file.Load<double>("gold"), 2.5);
    EXPECT_EQ(file.Keys(), (std::vector<std::string>{"diamond", "gold", "name"}));
}

TEST(SaveFileValues, DeletedKeysAreGoneAfterReopenAndComeBackAtTheEnd) {
    TempFolder temp;
    {
        SaveFile file(temp / "myfile.es3");
        file.Save("a", 1.0);
        file.Save("b", 2.0);
        file.Save("c", 3.0);
        EXPECT_TRUE(file.DeleteKey("b"));
        EXPECT_FALSE(file.DeleteKey("b"));
        EXPECT_FALSE(file.DeleteKey("never"));
        EXPECT_FALSE(file.KeyExists("b"));
        EXPECT_FALSE(file.Load<double>("b"));
        EXPECT_TRUE(file.KeyExists("a"));
        ASSERT_TRUE(file.Sync().ok);
    }
    SaveFile reopened(temp / "myfile.es3");
    EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(reopened.KeyExists("b"));
    reopened.Save("b", 4.0);
    EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"a", "c", "b"}));
}

}  // namespace
