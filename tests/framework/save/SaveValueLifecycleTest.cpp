/*
 * Walks single save values through set, save, block, reset and reload, comparing memory with the
 * text in PlayerPrefs. Whether a value is populated decides if a full save writes it; the number
 * it holds does not. A block makes a value ignore sets and loads and keeps it out of the full save
 * until it is lifted.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "support/framework/save/SaveValueTest.h"

namespace {

using engine::PlayerPrefs;
using testing_support::SaveValueTest;
using namespace Vorn::Save;

TEST_F(SaveValueTest, ResetDeletesTheKeyUntilTheValueIsSetAgain) {
    SaveValueInt& gold = Make<SaveValueInt>("Gold");
    gold.SetValue(9);
    SaveManager::SaveAll();
    gold.ResetValue();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    EXPECT_FALSE(gold.IsPopulated());
    SaveManager::SaveAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    // 0 is also what an unset int returns, yet it is written, because setting it populates the
    // value again.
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
    // This change goes past SetValue and cannot be refused, so only a copy taken when the block
    // began can undo it.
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
    // No SaveAll has run yet; the set alone wrote the text.
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "3");

    SaveValueDouble& total = Make<SaveValueDouble>("Total");
    total.SetGrabSaveValueFunction([] { return 2.5; });
    SaveManager::SaveAll();
    EXPECT_EQ(PlayerPrefs::GetString("Total"), "2.5");

    // The return type is spelled out because a lambda that only throws would otherwise return
    // void.
    total.SetGrabSaveValueFunction([]() -> double { throw std::runtime_error("gone"); });
    SaveManager::SaveAll();
    EXPECT_TRUE(
        LogContains("Tried to grab save value function failed, but caught in a try/catch. Setting function "
                    "to null now. Error: gone"));
    // The function failed and was dropped, but the 2.5 it gave earlier stays in the store.
    EXPECT_EQ(PlayerPrefs::GetString("Total"), "2.5");
}

TEST_F(SaveValueTest, ReloadAndResetFollowTheBlock) {
    SaveValueInt& gold = Make<SaveValueInt>("Gold");
    gold.SetValue(4);
    SaveManager::SaveAll();
    // Changes the store behind the value's back: memory holds 4, the text says 8.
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
    // Nothing has been set, so the date falls back to the first day of year 1.
    EXPECT_EQ(start.DateTime(), engine::DateTime(1, 1, 1, 0, 0, 0));
    start.SetValue(Vorn::Serialization::SerializableDateTime(2024, 5, 1, 13, 4, 9));
    EXPECT_EQ(start.DateTime(), engine::DateTime(2024, 5, 1, 13, 4, 9));
}

TEST_F(SaveValueTest, TheFactoryNamesTypeMismatchesAndTypesItCannotMake) {
    // The type asked for is the plain template and not a named kind such as SaveValueInt; the
    // factory logs it and returns null.
    SaveValue<>* made = SaveValue<>::CreateInstance(engine::TypeOf<SaveValue<std::int32_t>>(), "Open");
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(LogContains("Could not create SaveValue 'Open'. Check that its type: "));
    EXPECT_TRUE(LogContains(". has no generic arguments in its declaration"));
}

}  // namespace
