/*
 * Checks that an ordered map lists its keys by first insertion, whatever is replaced or erased
 * later, and that lookups still find the right values.
 */
#include "platform/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OrderedMap, EnumeratesInFirstInsertionOrderAndKeepsPlaceOnReplace) {
    platform::OrderedMap<int, std::string> map;
    EXPECT_TRUE(map.insert(30, "c"));
    EXPECT_TRUE(map.insert(10, "a"));
    // 30 is already present, so a plain insert reports false; the later insert_or_assign of 30
    // does change the value but leaves the key first.
    EXPECT_FALSE(map.insert(30, "again"));
    map.insert_or_assign(20, "b");
    map.insert_or_assign(30, "C");
    ASSERT_EQ(map.keys(), (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(map.at(30), "C");
}

TEST(OrderedMap, EraseKeepsTheOrderOfTheRestAndLookupsValid) {
    platform::OrderedMap<int, int> map;
    for (int key : {5, 1, 4, 2}) map.insert(key, key * 10);
    EXPECT_TRUE(map.erase(1));
    EXPECT_FALSE(map.erase(1));
    EXPECT_EQ(map.keys(), (std::vector<int>{5, 4, 2}));
    ASSERT_NE(map.find(2), nullptr);
    EXPECT_EQ(*map.find(2), 20);
    EXPECT_EQ(map.find(1), nullptr);
    EXPECT_THROW(map.at(1), std::out_of_range);
}

}  // namespace
