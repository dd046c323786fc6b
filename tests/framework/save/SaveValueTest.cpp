/*
 * Carries each kind of save value through a whole save cycle and pins the exact text that ends up
 * in PlayerPrefs. A table pairs a setter with its expected text; the loop gives each case a key of
 * its own, runs the setter, saves everything and compares what was stored. It then makes a second
 * value over the same key, which has to load from that text and count as unchanged. The order
 * matters: the setter creates the instance that the lookup later finds, and SaveAll must run
 * before the text is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "support/framework/save/SaveValueTest.h"

namespace {

using engine::PlayerPrefs;
using testing_support::SaveValueTest;
using namespace Vorn::Save;

struct StoredTextCase {
    const char* label;
    // Takes the key as an argument because keys are handed out in the loop, after the table is
    // built.
    std::function<void(const std::string& key)> set;
    // Empty means that no text is expected in the store, which also decides whether the remade
    // value counts as populated.
    std::string expected;
};

// V comes first so that a case names only the save value kind and T is deduced from the argument.
// The value is captured by copy, since the temporaries in the table are gone when the function
// runs.
template <class V, class T>
std::function<void(const std::string&)> Sets(T value) {
    return [value](const std::string& key) { SaveValue<>::CreateInstance<V>(key)->SetValue(value); };
}

TEST_F(SaveValueTest, EachKindIsStoredInItsTextAndReadsBackToTheSameText) {
    using Map = Vorn::OrderedMap<std::string, std::int32_t>;
    // Doubles keep 15 significant digits, so 0.1 + 0.2 (0.30000000000000004) is stored as 0.3.
    // Fifteen whole digits are still written out, while 1e15, with sixteen, moves to an exponent.
    // Floats keep seven digits, so 16777216 becomes 16777220.0, but the largest and lowest floats
    // are written with fifteen. String keys become member names and int keys a list of Key/Value
    // pairs, yet an empty int-keyed map is written as {} and not [].
    const StoredTextCase cases[] = {
        {"bool", Sets<SaveValueBool>(true), "true"},
        {"bool default", Sets<SaveValueBool>(false), "false"},
        {"int", Sets<SaveValueInt>(42), "42"},
        {"negative int", Sets<SaveValueInt>(-7), "-7"},
        {"int default", Sets<SaveValueInt>(0), "0"},
        {"whole double", Sets<SaveValueDouble>(1500.0), "1500.0"},
        {"fraction", Sets<SaveValueDouble>(0.25), "0.25"},
        {"large double", Sets<SaveValueDouble>(1.5e30), "1.5E+30"},
        {"15 digits", Sets<SaveValueDouble>(0.1 + 0.2), "0.3"},
        {"beyond 15 digits", Sets<SaveValueDouble>(123456789012345678.0), "1.23456789012346E+17"},
        {"not a number", Sets<SaveValueDouble>(std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {"infinity", Sets<SaveValueDouble>(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {"small double", Sets<SaveValueDouble>(0.00001), "1E-05"},
        {"negative double", Sets<SaveValueDouble>(-2.5), "-2.5"},
        {"fifteen whole digits", Sets<SaveValueDouble>(123456789012345.0), "123456789012345.0"},
        {"sixteen whole digits", Sets<SaveValueDouble>(1e15), "1E+15"},
        {"largest double", Sets<SaveValueDouble>(std::numeric_limits<double>::max()), "1.79769313486232E+308"},
        {"lowest double", Sets<SaveValueDouble>(std::numeric_limits<double>::lowest()), "-1.79769313486232E+308"},
        {"float", Sets<SaveValueFloat>(0.1f), "0.1"},
        {"negative float", Sets<SaveValueFloat>(-0.1f), "-0.1"},
        {"float third", Sets<SaveValueFloat>(1.0f / 3.0f), "0.3333333"},
        {"float of eight digits keeps seven", Sets<SaveValueFloat>(16777216.0f), "16777220.0"},
        {"largest float", Sets<SaveValueFloat>(std::numeric_limits<float>::max()), "3.40282346638529E+38"},
        {"lowest float", Sets<SaveValueFloat>(std::numeric_limits<float>::lowest()), "-3.40282346638529E+38"},
        {"float not a number", Sets<SaveValueFloat>(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {"float infinity", Sets<SaveValueFloat>(std::numeric_limits<float>::infinity()), "Infinity"},
        {"string", Sets<SaveValueString>(std::string("Forge")), "\"Forge\""},
        {"empty string", Sets<SaveValueString>(std::string()), "\"\""},
        {"escaped string", Sets<SaveValueString>(std::string("a\"b\n")), "\"a\\\"b\\n\""},
        {"vector2", Sets<SaveValueVector2>(engine::Vector2(1.0f, 2.5f)), "{\"x\":1.0,\"y\":2.5}"},
        {"vector3", Sets<SaveValueVector3>(engine::Vector3(0.0f, 0.0f, 1.0f)), "{\"x\":0.0,\"y\":0.0,\"z\":1.0}"},
        {"array vector2 is one vector", Sets<SaveValueArrayVector2>(engine::Vector2(1.0f, 2.0f)),
         "{\"x\":1.0,\"y\":2.0}"},
        {"list of strings", Sets<SaveValueListString>(std::vector<std::string>{"a", "b"}), "[\"a\",\"b\"]"},
        {"array of ints", Sets<SaveValueArrayInt>(std::vector<std::int32_t>{1, 2}), "[1,2]"},
        {"list of bools", Sets<SaveValueListBool>(std::vector<bool>{true, false}), "[true,false]"},
        {"list of vectors", Sets<SaveValueListVector2>(std::vector<engine::Vector2>{{1, 2}}),
         "[{\"x\":1.0,\"y\":2.0}]"},
        {"string keys", Sets<SaveValueDictionaryStringInt>(Map{{"weaponDravo", 3}, {"armour", 1}}),
         "{\"weaponDravo\":3,\"armour\":1}"},
        {"int keys", Sets<SaveValueDictionaryIntBool>(Vorn::OrderedMap<std::int32_t, bool>{{3, true}}),
         "[{\"Key\":3,\"Value\":true}]"},
        {"empty int keys", Sets<SaveValueDictionaryIntBool>(Vorn::OrderedMap<std::int32_t, bool>{}), "{}"},
        {"date-time", Sets<SaveValueDateTime>(Vorn::Serialization::SerializableDateTime(2024, 5, 1, 13, 4, 9)),
         "{\"year\":2024,\"month\":5,\"day\":1,\"hour\":13,\"minute\":4,\"second\":9}"},
        {"null string", Sets<SaveValueString>(SaveValueString::Held()), ""},
    };
    int index = 0;
    for (const StoredTextCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh key per case (Key0, Key1 and so on) keeps a case from picking up the instance or
        // the text of an earlier one.
        const std::string key = "Key" + std::to_string(index++);
        c.set(key);
        SaveManager::SaveAll();
        EXPECT_EQ(PlayerPrefs::GetString(key), c.expected);

        // A value made again over the stored text holds what writes the very same text.
        SaveValue<>* const* found = SaveManager::AllSaveValueInstancesLookup().Find(key);
        // Find gives a pointer to the stored pointer, so a missing entry must stop the test before
        // it is dereferenced.
        ASSERT_TRUE(found);
        SaveValue<>* first = *found;
        // The table has erased the static kind, so the second instance is made from the runtime
        // type of the first.
        SaveValue<>* again = SaveValue<>::CreateInstance(first->GetType(), key);
        ASSERT_TRUE(again);
        EXPECT_NE(again, first);
        // Only the null string expects no text and comes back unpopulated. The empty string is
        // stored as two quotes and therefore counts as populated.
        EXPECT_EQ(again->IsPopulated(), !c.expected.empty());
        // This must hold even where the text loses digits: 0.1 + 0.2 comes back as 0.3, a
        // different double that writes the same text.
        EXPECT_FALSE(again->IsSavedValueDifferentToCurrentValue());
        // The last message is fetched only from a log that has entries, because back() on an empty
        // container is undefined.
        EXPECT_EQ(ErrorCount(), 0u) << (CapturedLog().empty() ? "" : CapturedLog().back().message);
    }
}

}  // namespace
