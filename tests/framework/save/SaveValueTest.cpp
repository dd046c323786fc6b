#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "framework/save/StoredTextExcerpt.h"
#include "support/framework/save/SaveFixture.h"

namespace {

using engine::PlayerPrefs;
using testing_support::SaveFixture;
using namespace Vorn::Save;

class SaveValueTest : public SaveFixture {
protected:
    template <class V>
    V& Make(const std::string& key) {
        V* value = SaveValue<>::CreateInstance<V>(key);
        EXPECT_NE(value, nullptr);
        return *value;
    }
};

struct StoredTextCase {
    const char* label;
    std::function<void(const std::string& key)> set;
    std::string expected;
};

template <class V, class T>
std::function<void(const std::string&)> Sets(T value) {
    return [value](const std::string& key) { SaveValue<>::CreateInstance<V>(key)->SetValue(value); };
}

TEST_F(SaveValueTest, EachKindIsStoredInItsTextAndReadsBackToTheSameText) {
    using Map = Vorn::OrderedMap<std::string, std::int32_t>;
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
        const std::string key = "Key" + std::to_string(index++);
        c.set(key);
        SaveManager::SaveAll();
        EXPECT_EQ(PlayerPrefs::GetString(key), c.expected);

        // A value made again over the stored text holds what writes the very same text.
        SaveValue<>* const* found = SaveManager::AllSaveValueInstancesLookup().Find(key);
        ASSERT_TRUE(found);
        SaveValue<>* first = *found;
        SaveValue<>* again = SaveValue<>::CreateInstance(first->GetType(), key);
        ASSERT_TRUE(again);
        EXPECT_NE(again, first);
        EXPECT_EQ(again->IsPopulated(), !c.expected.empty());
        EXPECT_FALSE(again->IsSavedValueDifferentToCurrentValue());
        EXPECT_EQ(ErrorCount(), 0u) << (CapturedLog().empty() ? "" : CapturedLog().back().message);
    }
}

// A key that would not read back must not keep the rest of the dictionary from being saved.
TEST_F(SaveValueTest, DictionaryEntriesWithUnwritableKeysAreLeftOutAndTheRestIsSaved) {
    PlayerPrefs::SetString("Levels", "{\"tab\\there\":1,\"forge\":2}");
    auto& levels = Make<SaveValueDictionaryStringInt>("Levels");
    ASSERT_TRUE(levels.Value());
    Vorn::OrderedMap<std::string, std::int32_t> changed = *levels.Value();
    changed.Set("forge", 5);
    changed.Set("$type", 6);
    changed.Set("$content", 7);
    changed.Set("$other", 8);
    levels.SetValue(changed);
    SaveManager::SaveAll();
    EXPECT_EQ(PlayerPrefs::GetString("Levels"), "{\"forge\":5}");
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(engine::Log::CountContaining("is left out", engine::LogLevel::Warning), 4u);
}

TEST_F(SaveValueTest, AValueNeverSetNorStoredIsNotWritten) {
    SaveValueInt& value = Make<SaveValueInt>("Untouched");
    EXPECT_FALSE(value.IsPopulated());
    SaveManager::SaveAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Untouched"));
    Vorn::Serialization::BoxedValue boxed;
    EXPECT_TRUE(value.TryGetValueAsObject(boxed));
    ASSERT_TRUE(boxed.As<std::int32_t>());
    EXPECT_EQ(*boxed.As<std::int32_t>(), 0);
}

TEST_F(SaveValueTest, StoredTextIsReadIntoTheValue) {
    PlayerPrefs::SetString("WholeAsInt", "5.0");
    PlayerPrefs::SetString("Levels", "{\"weaponDravo\":3}");
    PlayerPrefs::SetString("ByIndex", "{}");
    EXPECT_EQ(Make<SaveValueInt>("WholeAsInt").Value(), 5);
    const auto& levels = Make<SaveValueDictionaryStringInt>("Levels");
    ASSERT_TRUE(levels.Value());
    EXPECT_EQ(*levels.Value()->Find("weaponDravo"), 3);
    EXPECT_EQ(levels.DictionaryValue().At("weaponDravo"), 3);
    const auto& byIndex = Make<SaveValueDictionaryIntBool>("ByIndex");
    ASSERT_TRUE(byIndex.Value());
    EXPECT_TRUE(byIndex.Value()->Empty());
}

TEST_F(SaveValueTest, UnreadableTextIsLoggedWithItsStartAndTheNextSaveWritesTheDefault) {
    PlayerPrefs::SetString("Gold", "abc");
    SaveValueInt& gold = Make<SaveValueInt>("Gold");
    EXPECT_EQ(gold.Value(), 0);
    EXPECT_TRUE(gold.IsPopulated());
    EXPECT_TRUE(LogContains("Could not load save value: Gold. Error: "));
    EXPECT_TRUE(LogContains(". Stored text: abc"));
    SaveManager::SaveAll();
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "0");

    const std::string longText = std::string(300, 'x');
    EXPECT_EQ(StoredTextExcerpt(longText).size(), 256u);
    const std::string accents = std::string(255, 'a') + "\xC3\xA9" + "tail";
    EXPECT_EQ(StoredTextExcerpt(accents), std::string(255, 'a'));
}

TEST_F(SaveValueTest, ANullReferenceIsStoredEmptyAndCountsAsNoDataAtTheNextStart) {
    Make<SaveValueListString>("Tags").SetValue(SaveValueListString::Held());
    SaveManager::SaveAll();
    EXPECT_EQ(PlayerPrefs::GetString("Tags", "absent"), "");
    auto restarted = Restart();
    SaveValueListString& tags = Make<SaveValueListString>("Tags");
    EXPECT_FALSE(tags.IsPopulated());
    EXPECT_EQ(tags.Value(), nullptr);
    Vorn::Serialization::BoxedValue boxed;
    EXPECT_FALSE(tags.TryGetValueAsObject(boxed));
}

TEST_F(SaveValueTest, ResetDeletesTheKeyUntilTheValueIsSetAgain) {
    SaveValueInt& gold = Make<SaveValueInt>("Gold");
    gold.SetValue(9);
    SaveManager::SaveAll();
    gold.ResetValue();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    EXPECT_FALSE(gold.IsPopulated());
    SaveManager::SaveAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    gold.SetValue(0);
    SaveManager::SaveAll();
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "0");
}

TEST_F(SaveValueTest, BlockKeepsASnapshotThatUnblockRestores) {
    SaveValueListString& tags = Make<SaveValueListString>("Tags");
    tags.SetValue(std::vector<std::string>{"a"});
    SaveValueInt& unset = Make<SaveValueInt>("Unset");
    tags.SetBlockChanges(true);
    unset.SetBlockChanges(true);
    tags.Value()->push_back("changed in place");
    tags.SetValue(std::vector<std::string>{"ignored"});
    unset.SetValue(4);
    SaveManager::SaveAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Tags"));

    tags.SetBlockChanges(false);
    unset.SetBlockChanges(false);
    EXPECT_EQ(*tags.Value(), std::vector<std::string>{"a"});
    EXPECT_FALSE(unset.IsPopulated());
    EXPECT_EQ(unset.Value(), 0);
}

TEST_F(SaveValueTest, SaveOnChangeWritesAtOnceAndAPullFunctionFeedsTheFullSave) {
    SaveValueInt& gold = Make<SaveValueInt>("Gold");
    gold.SetSaveOnChangeValue(true);
    gold.SetValue(3);
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "3");

    SaveValueDouble& total = Make<SaveValueDouble>("Total");
    total.SetGrabSaveValueFunction([] { return 2.5; });
    SaveManager::SaveAll();
    EXPECT_EQ(PlayerPrefs::GetString("Total"), "2.5");

    total.SetGrabSaveValueFunction([]() -> double { throw std::runtime_error("gone"); });
    SaveManager::SaveAll();
    EXPECT_TRUE(
        LogContains("Tried to grab save value function failed, but caught in a try/catch. Setting function "
                    "to null now. Error: gone"));
    EXPECT_EQ(PlayerPrefs::GetString("Total"), "2.5");
}

TEST_F(SaveValueTest, ReloadAndResetFollowTheBlock) {
    SaveValueInt& gold = Make<SaveValueInt>("Gold");
    gold.SetValue(4);
    SaveManager::SaveAll();
    PlayerPrefs::SetString("Gold", "8");
    EXPECT_TRUE(gold.IsSavedValueDifferentToCurrentValue());

    gold.SetBlockChanges(true);
    gold.Load();
    EXPECT_EQ(gold.Value(), 4);
    gold.ResetValue();  // keeps the value in memory, loses the text and the flag
    EXPECT_EQ(gold.Value(), 4);
    EXPECT_FALSE(gold.IsPopulated());
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));

    gold.SetBlockChanges(false);
    gold.Load();  // an empty text reloads as the default, and populates
    EXPECT_EQ(gold.Value(), 0);
    EXPECT_TRUE(gold.IsPopulated());
    PlayerPrefs::SetString("Gold", "8");
    gold.Load();
    EXPECT_EQ(gold.Value(), 8);
    EXPECT_FALSE(gold.IsSavedValueDifferentToCurrentValue());
}

TEST_F(SaveValueTest, ADateTimeValueWithoutARecordGivesTheFirstDay) {
    SaveValueDateTime& start = Make<SaveValueDateTime>("Start");
    EXPECT_EQ(start.DateTime(), engine::DateTime(1, 1, 1, 0, 0, 0));
    start.SetValue(Vorn::Serialization::SerializableDateTime(2024, 5, 1, 13, 4, 9));
    EXPECT_EQ(start.DateTime(), engine::DateTime(2024, 5, 1, 13, 4, 9));
}

TEST_F(SaveValueTest, TheFactoryNamesTypeMismatchesAndTypesItCannotMake) {
    SaveValue<>* made = SaveValue<>::CreateInstance(engine::TypeOf<SaveValue<std::int32_t>>(), "Open");
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(LogContains("Could not create SaveValue 'Open'. Check that its type: "));
    EXPECT_TRUE(LogContains(". has no generic arguments in its declaration"));
}

}  // namespace
