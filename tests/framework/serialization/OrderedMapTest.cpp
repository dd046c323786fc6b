/*
 * Pins down the order in which OrderedMap iterates: insertion order, except that a new entry fills
 * the hole left by the latest removal. The tests drive small maps, maps large enough to use the
 * index, and maps filled by AppendNew, and compare key order through Keys or by hand. Clearing,
 * copying and changing values while iterating are checked against the same rule.
 */
#include "framework/serialization/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vorn::OrderedMap;

template <class Map>
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.key);
    return keys;
}

using Strings = std::vector<std::string>;

TEST(OrderedMapTest, KeepsInsertionOrderAndReplacesInPlace) {
    OrderedMap<std::string, int> map;
    map.Set("c", 1);
    map.Set("a", 2);
    map.Set("b", 3);
    // Replacing a value leaves the key in its place, whereas Add on an existing key returns false
    // and leaves the old value alone.
    map.Set("a", 20);
    EXPECT_EQ(Keys(map), (Strings{"c", "a", "b"}));
    EXPECT_EQ(*map.Find("a"), 20);
    EXPECT_FALSE(map.Add("c", 9));
    EXPECT_EQ(*map.Find("c"), 1);
}

// An entry added after removals takes the place of the entry removed last.
TEST(OrderedMapTest, AddedEntryTakesThePlaceOfTheLastRemoved) {
    // Holes are reused last in, first out. With b and d gone, x takes the place of d at the end, y
    // then takes the place of b after a, and z finds no hole left and is appended.
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_TRUE(map.Remove("d"));
    EXPECT_FALSE(map.Remove("d"));
    map.Set("x", 5);
    EXPECT_EQ(Keys(map), (Strings{"a", "c", "x"}));
    map.Set("y", 6);
    EXPECT_EQ(Keys(map), (Strings{"a", "y", "c", "x"}));
    map.Set("z", 7);
    EXPECT_EQ(Keys(map), (Strings{"a", "y", "c", "x", "z"}));
    EXPECT_EQ(map.Size(), 5u);
}

// Past the threshold the index takes over lookups; order and reuse must not change with it.
TEST(OrderedMapTest, LargeMapKeepsOrderAndReuseThroughTheIndex) {
    OrderedMap<int, int> map;
    for (int i = 0; i < 40; ++i) map.Set(i, i * 10);
    for (int i = 0; i < 40; i += 3) EXPECT_TRUE(map.Remove(i));
    EXPECT_EQ(map.Find(3), nullptr);
    EXPECT_EQ(*map.Find(4), 40);
    map.Set(100, 1);  // takes the slot of 39, the last removed
    std::vector<int> keys;
    for (const auto& entry : map) keys.push_back(entry.key);
    // Removing 0, 3, up to 39 takes out 14 of the 40 keys, which leaves 26, and key 100 makes 27.
    // It sits last because 39 held the last slot.
    ASSERT_EQ(keys.size(), 27u);
    EXPECT_EQ(keys.back(), 100);
    EXPECT_EQ(keys[keys.size() - 2], 38);
    // Churn leaves tombstones in the index; every key must stay findable through it.
    for (int round = 0; round < 200; ++round) {
        // The first round removes 999, which was never there, so 1000 fills an older hole. Each
        // later round removes the key of the round before and reuses its slot, so only 1199
        // remains and the size ends at 28.
        map.Remove(1000 + round - 1);
        map.Set(1000 + round, round);
    }
    for (int i = 0; i < 40; ++i) EXPECT_EQ(map.Contains(i), i % 3 != 0) << i;
    EXPECT_EQ(*map.Find(1199), 199);
    EXPECT_EQ(map.Size(), 28u);
}

// A map filled without lookups indexes itself on a later lookup; every operation before and
// after that behaves as on a map filled by Set.
TEST(OrderedMapTest, AppendedMapBehavesAlikeBeforeAndAfterItsIndex) {
    // Running with 0 to 4 lookups beforehand puts the edits below at different points relative to
    // the building of the index.
    for (int lookupsFirst = 0; lookupsFirst < 5; ++lookupsFirst) {
        OrderedMap<std::string, int> appended;
        OrderedMap<std::string, int> set;
        for (int i = 0; i < 20; ++i) {
            appended.AppendNew("k" + std::to_string(i), int{i});
            set.Set("k" + std::to_string(i), i);
        }
        for (int i = 0; i < lookupsFirst; ++i) EXPECT_EQ(*appended.Find("k" + std::to_string(i)), i);
        for (auto* map : {&appended, &set}) {
            map->Set("k3", 30);
            EXPECT_TRUE(map->Remove("k5"));
            map->Set("new", 1);
            EXPECT_FALSE(map->Add("k19", 0));
            // The hole left by k5 has already gone to "new", so "last" lands at the end in both
            // maps.
            map->AppendNew("last", 2);
        }
        EXPECT_TRUE(appended == set) << lookupsFirst;
        EXPECT_EQ(Keys(appended)[5], "new");
        for (int i = 0; i < 20; ++i) EXPECT_EQ(appended.Contains("k" + std::to_string(i)), i != 5) << i;
        EXPECT_EQ(*appended.Find("last"), 2);
    }
}

TEST(OrderedMapTest, ClearForgetsEveryKeyAndHole) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}};
    // Leaves a hole behind before Clear. If it survived, the next insert would be steered to a
    // slot of the old contents and the order checked below could change.
    map.Remove("a");
    map.Clear();
    EXPECT_FALSE(map.Contains("b"));
    EXPECT_TRUE(map.Add("a", 3));
    map.Set("b", 4);
    EXPECT_EQ(Keys(map), (Strings{"a", "b"}));
}

TEST(OrderedMapTest, CopyKeepsHolesSoLaterInsertsLandAlike) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}};
    map.Remove("a");
    // CopyWith passes each value through the function, here unchanged, and carries the hole left
    // by "a" over, so "n" lands first in both maps.
    OrderedMap<std::string, int> copy = map.CopyWith([](int value) { return value; });
    map.Set("n", 0);
    copy.Set("n", 0);
    EXPECT_EQ(Keys(copy), (Strings{"n", "b", "c"}));
    EXPECT_TRUE(map == copy);
}

TEST(OrderedMapTest, ValuesChangeThroughIteration) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}};
    for (auto&& [key, value] : map) value += 10;
    EXPECT_EQ(*map.Find(std::string_view("b")), 12);
    // A missing key is first inserted with the value 0, so adding 5 stores 5.
    map["c"] += 5;
    EXPECT_EQ(*map.Find("c"), 5);
}

}  // namespace
