#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/savefile/SaveFile.h"
#include "platform/savefile/SaveFileCodec.h"

// Bytes the save file must refuse, whether they come from storage or from the cloud slot, each with a piece
// of the reason the player's log should show. `unreadableKey` names the one key that costs the file when read
// from storage, where the rest loads; empty when the bytes are no save file at all.
struct UnusableSave {
    std::string name;
    std::string bytes;
    std::string reason;
    std::string unreadableKey = {};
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

// Every case also holds a good key, which must survive the bad one.
inline std::string Keys(const std::string& entries) {
    return R"({"format": 2, "game": "0.1.0", "keys": {"name": {"type": "string", "value": "Kept"}, )" + entries +
           "}}";
}

// Bytes that are no save file: the whole file is set aside.
inline std::vector<UnusableSave> NotSaveFiles() {
    const std::string whole = WholeSave();
    return {
        {"Empty", "", "empty"},
        {"NotJson", "gold=100\n", "parse"},
        {"BinaryNoise", std::string("\x00\xff\x13\x80\x7f", 5), "parse"},
        {"CutInHalf", whole.substr(0, whole.size() / 2), "parse"},
        {"LastBraceMissing", whole.substr(0, whole.rfind('}')), "parse"},
        {"TopLevelArray", "[1, 2, 3]", "not a JSON object"},
        {"NoFormat", R"({"keys": {}})", "\"format\""},
        {"FormatZero", R"({"format": 0, "keys": {}})", "unknown format 0"},
        {"FormatAsText", R"({"format": "1", "keys": {}})", "\"format\""},
        {"NoKeys", R"({"format": 1})", "\"keys\""},
        {"KeysAsList", R"({"format": 1, "keys": []})", "\"keys\""},
        {"InvalidUtf8", Keys("\"nick\": {\"type\": \"string\", \"value\": \"\xff\xfe\"}"), "UTF-8"},
        {"DeepNesting", std::string(100'000, '['), "nested deeper"},
        {"TooLarge", std::string(platform::SaveFileCodec::MaxBytes + 1, ' '), "larger than"},
    };
}

// Save files with one key that cannot be read: that key alone is left out, the others load.
inline std::vector<UnusableSave> PartlyUnreadableSaves() {
    return {
        {"EntryWithoutType", Keys(R"("gold": {"value": 1.5})"), "\"gold\" has no \"type\"", "gold"},
        {"UnknownType", Keys(R"("gold": {"type": "float", "value": 1.5})"), "unknown type \"float\"", "gold"},
        {"Int32OutOfRange", Keys(R"("diamond": {"type": "int32", "value": 2147483648})"),
         "\"diamond\" is out of range for int32", "diamond"},
        {"Int64OutOfRange", Keys(R"("offlinetime": {"type": "int64", "value": 9223372036854775808})"),
         "\"offlinetime\" is out of range for int64", "offlinetime"},
        {"Int32AsFraction", Keys(R"("diamond": {"type": "int32", "value": 1.5})"), "not a whole number", "diamond"},
        {"BoolAsNumber", Keys(R"("doublegoldgetreward": {"type": "bool", "value": 1})"), "not true or false",
         "doublegoldgetreward"},
        {"DoubleAsOtherText", Keys(R"("gold": {"type": "double", "value": "lots"})"), "not a number", "gold"},
        {"MapAsObject", Keys(R"("billing": {"type": "ints_by_int", "value": {"1": 2}})"), "not a list", "billing"},
        {"MapKeyAsText", Keys(R"("billing": {"type": "ints_by_int", "value": [{"key": "1", "value": 2}]})"),
         "entry 0 key is not a whole number", "billing"},
        {"MapEntryWithoutValue", Keys(R"("billing": {"type": "ints_by_int", "value": [{"key": 1}]})"),
         "entry 0 has no \"value\"", "billing"},
        {"RecordFieldWrongValue", Keys(R"("quest": {"type": "records_by_int", "value": [{"key": 1, "value":
                 {"IsGet": {"type": "bool", "value": "yes"}}}]})"),
         "field \"IsGet\" is not true or false", "quest"},
        {"RecordFieldMapType", Keys(R"("quest": {"type": "records_by_int", "value": [{"key": 1, "value":
                 {"count": {"type": "ints_by_int", "value": []}}}]})"),
         "unknown type \"ints_by_int\"", "quest"},
        {"NumberBeyondDouble", Keys(R"("gold": {"type": "double", "value": 1e400})"), "not a number", "gold"},
        {"IntegerBeyondDouble",
         Keys(R"("diamond": {"type": "int32", "value": 1)" + std::string(400, '0') + "}"), "not a whole number",
         "diamond"},
    };
}

inline std::vector<UnusableSave> UnusableSaves() {
    std::vector<UnusableSave> all = NotSaveFiles();
    for (UnusableSave& save : PartlyUnreadableSaves()) all.push_back(std::move(save));
    return all;
}
