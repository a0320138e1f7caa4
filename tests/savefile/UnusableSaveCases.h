#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/savefile/SaveFile.h"

// Bytes the save file must refuse, whether they come from storage or from the cloud slot, each with a piece
// of the reason the player's log should show.
struct UnusableSave {
    std::string name;
    std::string bytes;
    std::string reason;
};

inline std::ostream& operator<<(std::ostream& out, const UnusableSave& save) {
    return out << save.name;
}

inline std::string UnusableSaveName(const testing::TestParamInfo<UnusableSave>& testCase) {
    return testCase.param.name;
}

// A real file of the current encoding, to cut short.
inline std::string WholeSave() {
    platform::SaveFile file("/dev/null/absent");
    file.Save("gold", 1234.5);
    platform::RecordsByInt quests;
    platform::SaveRecord quest;
    quest.Set<int32_t>("count", 3);
    quests.insert(7, quest);
    file.Save("quest", quests);
    return file.GetBytes();
}

inline std::string Keys(const std::string& entries) {
    return R"({"format": 1, "keys": {)" + entries + "}}";
}

inline std::vector<UnusableSave> UnusableSaves() {
    const std::string whole = WholeSave();
    return {
        {"Empty", "", "empty"},
        {"NotJson", "gold=100\n", "parse"},
        {"BinaryNoise", std::string("\x00\xff\x13\x80\x7f", 5), "parse"},
        {"CutInHalf", whole.substr(0, whole.size() / 2), "parse"},
        {"LastBraceMissing", whole.substr(0, whole.rfind('}')), "parse"},
        {"TopLevelArray", "[1, 2, 3]", "not a JSON object"},
        {"NoFormat", R"({"keys": {}})", "\"format\""},
        {"NewerFormat", R"({"format": 2, "keys": {}})", "newer version"},
        {"FormatAsText", R"({"format": "1", "keys": {}})", "\"format\""},
        {"NoKeys", R"({"format": 1})", "\"keys\""},
        {"KeysAsList", R"({"format": 1, "keys": []})", "\"keys\""},
        {"EntryWithoutType", Keys(R"("gold": {"value": 1.5})"), "\"gold\" has no \"type\""},
        {"UnknownType", Keys(R"("gold": {"type": "float", "value": 1.5})"), "unknown type \"float\""},
        {"Int32OutOfRange", Keys(R"("diamond": {"type": "int32", "value": 2147483648})"),
         "\"diamond\" is out of range for int32"},
        {"Int64OutOfRange", Keys(R"("offlinetime": {"type": "int64", "value": 9223372036854775808})"),
         "\"offlinetime\" is out of range for int64"},
        {"Int32AsFraction", Keys(R"("diamond": {"type": "int32", "value": 1.5})"), "not a whole number"},
        {"BoolAsNumber", Keys(R"("doublegoldgetreward": {"type": "bool", "value": 1})"), "not true or false"},
        {"DoubleAsOtherText", Keys(R"("gold": {"type": "double", "value": "lots"})"), "not a number"},
        {"MapAsObject", Keys(R"("billing": {"type": "ints_by_int", "value": {"1": 2}})"), "not a list"},
        {"MapKeyAsText", Keys(R"("billing": {"type": "ints_by_int", "value": [{"key": "1", "value": 2}]})"),
         "entry 0 key is not a whole number"},
        {"MapEntryWithoutValue", Keys(R"("billing": {"type": "ints_by_int", "value": [{"key": 1}]})"),
         "entry 0 has no \"value\""},
        {"RecordFieldWrongValue", Keys(R"("quest": {"type": "records_by_int", "value": [{"key": 1, "value":
                 {"IsGet": {"type": "bool", "value": "yes"}}}]})"),
         "field \"IsGet\" is not true or false"},
        {"RecordFieldMapType", Keys(R"("quest": {"type": "records_by_int", "value": [{"key": 1, "value":
                 {"count": {"type": "ints_by_int", "value": []}}}]})"),
         "unknown type \"ints_by_int\""},
        {"InvalidUtf8", Keys("\"name\": {\"type\": \"string\", \"value\": \"\xff\xfe\"}"), "UTF-8"},
        {"DeepNesting", std::string(100'000, '['), "nested deeper"},
    };
}
