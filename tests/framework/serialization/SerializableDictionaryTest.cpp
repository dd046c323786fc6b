/*
 * Exercises SerializableDictionary as a stored list of pairs with an index over its keys. The
 * tests check that the index follows removals, clearing and a list replaced from outside, and that
 * lookups go by key alone. They also cover conversion to and from OrderedMap, and refusals, which
 * are checked through captured log lines.
 */
#include "framework/serialization/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/RuntimePlatform.h"

namespace {

using Dictionary = Vorn::Serialization::SerializableDictionary<std::string, int>;
using Map = Vorn::OrderedMap<std::string, int>;

class SerializableDictionaryTest : public ::testing::Test {
protected:
    // Capture has to be on before a test runs, since several tests look for the text of a refusal
    // in the log.
    SerializableDictionaryTest() { engine::Log::SetCapture(true); }

    static Dictionary Abc() {
        Dictionary made;
        made.Add("a", 1);
        made.Add("b", 2);
        made.Add("c", 3);
        return made;
    }

    engine::Runtime runtime;
};

// Removing "a" moves "b" from position 1 to 0 and "c" from 2 to 1. With the old positions left in
// the index, At("b") would read the value of "c".
TEST_F(SerializableDictionaryTest, RemoveReindexesTheLaterPairs) {
    Dictionary dictionary = Abc();
    EXPECT_TRUE(dictionary.Remove("a"));
    EXPECT_FALSE(dictionary.Remove("a"));
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(dictionary.At("b"), 2);
    EXPECT_EQ(dictionary.At("c"), 3);
    dictionary.Remove("b");
    EXPECT_EQ(dictionary.At("c"), 3);
    EXPECT_EQ(dictionary.Values(), (std::vector<int>{3}));
}

TEST_F(SerializableDictionaryTest, SetKeepsAnExistingPlaceAndAppendsANewKey) {
    Dictionary dictionary = Abc();
    dictionary.Set("b", 20);
    // A new key goes to the end of the list; an existing one, like "b" above, only changes its
    // value.
    dictionary.Set("d", 4);
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(dictionary.Values(), (std::vector<int>{1, 20, 3, 4}));
}

TEST_F(SerializableDictionaryTest, LookupsAndPairsCompareKeysOnly) {
    Dictionary dictionary = Abc();
    int value = -1;
    EXPECT_TRUE(dictionary.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(dictionary.TryGetValue("z", value));
    // A failed lookup resets the output to 0 and does not leave the 3 from the lookup before, so
    // callers cannot keep a fallback in that variable.
    EXPECT_EQ(value, 0);
    EXPECT_THROW((void)dictionary.At("z"), std::out_of_range);
    EXPECT_TRUE(dictionary.Contains({"a", 99}));
    // Only the key of the pair counts: the stored value is 1, yet a pair with 99 is found and
    // removed.
    EXPECT_TRUE(dictionary.Remove(Dictionary::Pair{"a", 99}));
    EXPECT_FALSE(dictionary.IsReadOnly());
}

TEST_F(SerializableDictionaryTest, ClearForgetsEveryKey) {
    Dictionary dictionary = Abc();
    dictionary.Clear();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(dictionary.ContainsKey(key));
    EXPECT_TRUE(dictionary.Add("a", 5));
    EXPECT_EQ(dictionary.Count(), 1u);
}

TEST_F(SerializableDictionaryTest, DuplicateAddIsRefusedWithTheMessageOfTheMode) {
    Dictionary dictionary = Abc();
    EXPECT_FALSE(dictionary.Add("a", 9));
    EXPECT_TRUE(engine::Log::AnyContaining("An element with the same key already exists in the dictionary."));
    // Switches the wording of the refusal: the message before this call is general, the one after
    // it names the key. In both modes Add returns false and the stored value stays.
    engine::Platform::SetPlaying(false);
    EXPECT_FALSE(dictionary.Add({"b", 9}));
    EXPECT_TRUE(
        engine::Log::AnyContaining("Could not add key to serializable dictionary because the key already exists: b"));
    EXPECT_EQ(dictionary.At("a"), 1);
    EXPECT_EQ(dictionary.Count(), 3u);
}

TEST_F(SerializableDictionaryTest, AListFilledByTheEngineIsIndexedAfresh) {
    Dictionary dictionary = Abc();
    EXPECT_TRUE(dictionary.ContainsKey("a"));  // the index exists now
    // Writing to the stored list goes past the index, so OnAfterDeserialize must follow before the
    // next lookup, or "a" could still be answered from the old index. A repeated key stays in the
    // list, which makes Count 2, but lookups and ToDictionary take the later pair.
    dictionary.StoredList() = {{"x", 1}, {"x", 2}};
    dictionary.OnAfterDeserialize();
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    EXPECT_EQ(dictionary.At("x"), 2);
    EXPECT_EQ(dictionary.Count(), 2u);
    const Map map = Dictionary::ToDictionary(dictionary);
    EXPECT_EQ(map, (Map{{"x", 2}}));
}

TEST_F(SerializableDictionaryTest, FromDictionaryAndBackGiveTheSameEntries) {
    Map map{{"weaponDravo", 3}, {"armour", 1}};
    // Leaves a hole that "shield" then fills, so the conversion is tested on a map whose order
    // differs from the order of insertion.
    map.Remove("weaponDravo");
    map.Set("shield", 2);  // takes the removed entry's place
    EXPECT_EQ(Dictionary::ToDictionary(Dictionary::FromDictionary(map)), map);
    EXPECT_EQ(Dictionary::FromDictionary(map).Keys(), (std::vector<std::string>{"shield", "armour"}));
}

TEST_F(SerializableDictionaryTest, CopyToNeedsRoomFromTheIndexOn) {
    Dictionary dictionary = Abc();
    std::vector<Dictionary::Pair> array(4);
    EXPECT_TRUE(dictionary.CopyTo(array, 1));
    EXPECT_EQ(array[1].Key, "a");
    EXPECT_EQ(array[3].Value, 3);
    // Three pairs need three places. Starting at 1 in an array of four fits exactly, starting at 2
    // leaves only two, and 9 lies past the end; both of these return false.
    EXPECT_FALSE(dictionary.CopyTo(array, 2));
    EXPECT_FALSE(dictionary.CopyTo(array, 9));
    EXPECT_TRUE(engine::Log::AnyContaining("arrayIndex"));
}

}  // namespace
