/*
 * Builds one fixed set of saved values and checks that a save file gives it back unchanged.
 * SaveEveryType writes the set, ExpectEveryType reads it back by type, and the map builders serve
 * both, so the expected maps are made anew from the same code rather than kept from the writing
 * side. KeysInOrder repeats the order of the Save calls; a new key therefore needs an entry in
 * SaveEveryType, in KeysInOrder at the same position, and a check in ExpectEveryType.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/savefile/SaveFile.h"

// One key of every stored type, with the values most likely to be bent on the way to storage and back:
// integer extremes, 64-bit values a double cannot hold, doubles that look like integers, text beyond ASCII,
// empty maps and maps whose order is not sorted.
namespace everytype {

using platform::IntsByInt;
using platform::RecordsByInt;
using platform::RecordsByString;
using platform::SaveFile;
using platform::SaveRecord;

// 2^53 + 1 is the first positive whole number a double cannot hold: passing through one would turn
// 9007199254740993 into 9007199254740992.
constexpr int64_t NotADouble = (int64_t{1} << 53) + 1;
// UTF-8 written as escapes, with characters of two, three and four bytes. A hex escape swallows
// every hex digit after it, so the space before "caf" also keeps its first letters out of the
// escape.
inline const std::string Unicode = "Zoo \xEB\x8F\x99\xEB\xAC\xBC\xEC\x9B\x90 \xF0\x9F\x90\x98 caf\xC3\xA9";
// The NUL is added as a character because building a std::string from a literal stops at the first
// one. The text after it shows whether storage cuts the string there.
inline const std::string Awkward = std::string("quote\" back\\ line\n tab\t bell\x07 nul") + '\0' + "end";

// Holds one field of each scalar type. The integer types are spelled out so that the stored width
// does not depend on the argument, and IsGet is true for even levels, so the items cover both
// values.
inline SaveRecord Item(int32_t level, int64_t gotTime, const std::string& id) {
    SaveRecord record;
    record.Set<int32_t>("level", level);
    record.Set<int64_t>("fieldshopgettime", gotTime);
    record.Set("instanceid", id);
    record.Set("happy", 0.25);
    record.Set("IsGet", level % 2 == 0);
    return record;
}

// Inserted as b, a, 10, 9, which is neither alphabetical nor numeric order, so a store that sorts
// its keys is noticed. The last two look like numbers but must stay text.
inline RecordsByString Items() {
    RecordsByString items;
    items.insert("b", Item(2, std::numeric_limits<int64_t>::max(), "b"));
    items.insert("a", Item(1, std::numeric_limits<int64_t>::min(), Unicode));
    items.insert("10", Item(std::numeric_limits<int32_t>::max(), NotADouble, ""));
    items.insert("9", Item(std::numeric_limits<int32_t>::min(), 0, Awkward));
    return items;
}

inline RecordsByInt Quests() {
    RecordsByInt quests;
    for (const int32_t key : {30, -5, 10, std::numeric_limits<int32_t>::max(), 0}) {
        SaveRecord quest;
        // Integer division drops the fraction towards zero: -5 gives -2 and 30 gives 15.
        quest.Set<int32_t>("count", key / 2);
        quest.Set("IsGet", key > 0);
        quests.insert(key, quest);
    }
    return quests;
}

inline IntsByInt Billing() {
    IntsByInt billing;
    billing.insert(4, 7);
    billing.insert(1, std::numeric_limits<int32_t>::min());
    billing.insert(3, std::numeric_limits<int32_t>::max());
    return billing;
}

inline void SaveEveryType(SaveFile& file) {
    file.Save("name", Unicode);
    file.Save("awkward", Awkward);
    // Must come back as an empty text, not as a missing key.
    file.Save("empty", "");
    file.Save<int32_t>("diamond", std::numeric_limits<int32_t>::max());
    file.Save<int32_t>("int32min", std::numeric_limits<int32_t>::min());
    file.Save<int64_t>("int64max", std::numeric_limits<int64_t>::max());
    file.Save<int64_t>("int64min", std::numeric_limits<int64_t>::min());
    file.Save<int64_t>("notadouble", NotADouble);
    // A whole value that must stay a double even if it is written without a fraction.
    file.Save("gold", 500.0);
    file.Save("huge", 1e300);
    file.Save("tenth", 0.1);
    // The smallest positive double; any rounding on the way could make it 0.
    file.Save("tiny", std::numeric_limits<double>::denorm_min());
    file.Save("negzero", -0.0);
    // JSON has no number for the infinities or NaN, so these three need a form of their own in the
    // file.
    file.Save("inf", std::numeric_limits<double>::infinity());
    file.Save("neginf", -std::numeric_limits<double>::infinity());
    file.Save("nan", std::numeric_limits<double>::quiet_NaN());
    file.Save("yes", true);
    file.Save("no", false);
    file.Save("items", Items());
    file.Save("quest", Quests());
    file.Save("billing", Billing());
    // An empty map has no entry to tell its type by, so the type has to be stored beside it.
    file.Save("noitems", RecordsByString{});
    file.Save("noquests", RecordsByInt{});
    file.Save("nobilling", IntsByInt{});
}

inline const std::vector<std::string>& KeysInOrder() {
    // Built once on the first call and kept for the whole run, so the returned reference stays
    // valid.
    static const std::vector<std::string> keys = {
        "name", "awkward", "empty", "diamond", "int32min", "int64max", "int64min", "notadouble",
        "gold", "huge",    "tenth", "tiny",    "negzero",  "inf",      "neginf",   "nan",
        "yes",  "no",      "items", "quest",   "billing",  "noitems",  "noquests", "nobilling"};
    return keys;
}

inline void ExpectSameRecord(const SaveRecord& expected, const SaveRecord& actual, const std::string& where) {
    // Equal key lists guarantee that the lookup below finds each field. On a mismatch the ASSERT
    // leaves only this function, and the caller goes on to its next entry.
    ASSERT_EQ(expected.AllFields().keys(), actual.AllFields().keys()) << where;
    for (const auto& [field, value] : expected.AllFields())
        EXPECT_TRUE(*actual.AllFields().find(field) == value) << where << " field " << field;
}

// Key and Value are deduced from both arguments, so a map loaded as another type does not compile
// here.
template <typename Key, typename Value>
void ExpectSameMap(const platform::OrderedMap<Key, Value>& expected,
                   const std::optional<platform::OrderedMap<Key, Value>>& actual, const std::string& name) {
    ASSERT_TRUE(actual) << name << " did not load as its own type";
    // The key lists are compared in order, so a reordered map fails even with the same entries;
    // after this, at() finds each key.
    ASSERT_EQ(expected.keys(), actual->keys()) << name << ": entries or their order changed";
    for (const auto& [key, value] : expected) {
        // Chosen at compile time: records are compared field by field, so a failure names the
        // field, while plain values are compared directly.
        if constexpr (std::is_same_v<Value, SaveRecord>) {
            ExpectSameRecord(value, actual->at(key), name);
        } else {
            EXPECT_EQ(value, actual->at(key)) << name;
        }
    }
}

inline void ExpectEveryType(const SaveFile& file) {
    EXPECT_EQ(file.Keys(), KeysInOrder());
    // Load gives an optional, and an empty one equals no value, so a missing key fails the
    // comparison without being dereferenced.
    EXPECT_EQ(file.Load<std::string>("name"), Unicode);
    EXPECT_EQ(file.Load<std::string>("awkward"), Awkward);
    EXPECT_EQ(file.Load<std::string>("empty"), "");
    EXPECT_EQ(file.Load<int32_t>("diamond"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(file.Load<int32_t>("int32min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(file.Load<int64_t>("int64max"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(file.Load<int64_t>("int64min"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(file.Load<int64_t>("notadouble"), NotADouble);
    EXPECT_EQ(file.Load<double>("gold"), 500.0);
    EXPECT_EQ(file.Load<double>("huge"), 1e300);
    EXPECT_EQ(file.Load<double>("tenth"), 0.1);
    EXPECT_EQ(file.Load<double>("tiny"), std::numeric_limits<double>::denorm_min());
    // Has to hold a value before it is dereferenced below. If it does not, the checks after this
    // one are not run.
    ASSERT_TRUE(file.Load<double>("negzero"));
    // -0.0 == 0.0 is true, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(*file.Load<double>("negzero") == 0.0 && std::signbit(*file.Load<double>("negzero")));
    EXPECT_EQ(file.Load<double>("inf"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(file.Load<double>("neginf"), -std::numeric_limits<double>::infinity());
    ASSERT_TRUE(file.Load<double>("nan"));
    // NaN is unequal even to itself, so an equality check would fail on a correct value.
    EXPECT_TRUE(std::isnan(*file.Load<double>("nan")));
    EXPECT_EQ(file.Load<bool>("yes"), true);
    EXPECT_EQ(file.Load<bool>("no"), false);
    ExpectSameMap(Items(), file.Load<RecordsByString>("items"), "items");
    ExpectSameMap(Quests(), file.Load<RecordsByInt>("quest"), "quest");
    ExpectSameMap(Billing(), file.Load<IntsByInt>("billing"), "billing");
    // The empty maps must load as present and empty, which is different from not loading at all.
    ExpectSameMap(RecordsByString{}, file.Load<RecordsByString>("noitems"), "noitems");
    ExpectSameMap(RecordsByInt{}, file.Load<RecordsByInt>("noquests"), "noquests");
    ExpectSameMap(IntsByInt{}, file.Load<IntsByInt>("nobilling"), "nobilling");
}

}  // namespace everytype
