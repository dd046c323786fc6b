/*
 * Applies entries whose kind differs from that of the value under their key and follows what
 * happens to memory, store and log. A number of a nearby kind is converted; an entry that cannot
 * be read leaves the local data alone and is named in a warning. Local data goes into the store
 * through a trip to the background before the state comes in, so stored text can be told from
 * newer changes in memory. The last test turns to writing, where a value of a kind that cannot be
 * written drops out of the text.
 */
#include "framework/save/SaveStateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "support/framework/save/SaveStateManagerTest.h"

namespace {

using testing_support::KindsOwner;
using testing_support::SaveStateManagerTest;
using testing_support::SaveValueUnlisted;
using testing_support::Unlisted;
using namespace Vorn::Save;
using engine::PlayerPrefs;
using Vorn::OrderedMap;
using Vorn::Serialization::BoxedValue;
using ShopLevels = OrderedMap<std::string, std::int32_t>;

// ---- Entries that do not fit their value

// Each value holds local data (or none); the entry under its key cannot be read as its kind,
// so the local data stays, in memory and in the store, and a warning names the key.
TEST_F(SaveStateManagerTest, AnEntryOfAnotherKindKeepsTheLocalData) {
    struct Case {
        const char* key;
        BoxedValue entry;
        std::function<void()> setLocal;
        std::function<std::string()> local;
    };
    // Text meets an int, 2.5 a bool, 7 a map and a map a list; the last row's entry holds nothing
    // at all, which must fail the same way.
    const std::vector<Case> cases = {
        {"KindsOwnerGold", BoxedValue::Of(std::string("lots")), [] { Kinds().saveGold->SetValue(120); },
         [] { return std::to_string(Kinds().saveGold->Value()); }},
        {"KindsOwnerFlag", BoxedValue::Of(2.5), [] { Kinds().saveFlag->SetValue(true); },
         [] { return std::string(Kinds().saveFlag->Value() ? "true" : "false"); }},
        {"KindsOwnerLevels", BoxedValue::Of(7),
         [] {
             Kinds().saveLevels->SetValue(ShopLevels{{"weaponDravo", 5}});
         },
         [] { return std::to_string(*Kinds().saveLevels->Value()->Find("weaponDravo")); }},
        {"KindsOwnerTags", BoxedValue::Of(ShopLevels{{"a", 1}}),
         [] { Kinds().saveTags->SetValue(std::vector<std::string>{"kept"}); },
         [] { return Kinds().saveTags->Value()->front(); }},
        {"KindsOwnerName", BoxedValue(), [] { Kinds().saveName->SetValue(std::string("kept")); },
         [] { return *Kinds().saveName->Value(); }},
    };
    for (const Case& row : cases) {
        row.setLocal();
        GoToBackground();
        ComeBack();
        const std::string storedBefore = PlayerPrefs::GetString(row.key);
        const std::string localBefore = row.local();
        // Drops what earlier rows logged, so the count of one belongs to this load.
        engine::Log::ClearCaptured();

        SaveStateManager::LoadSaveState(StateOf({{row.key, row.entry}}), std::nullopt);
        // A restart follows the load and saving is blocked until it ends; without this step the
        // next row's setLocal would be ignored.
        Step();
        EXPECT_EQ(row.local(), localBefore) << row.key;
        EXPECT_EQ(PlayerPrefs::GetString(row.key), storedBefore) << row.key;
        EXPECT_EQ(engine::Log::CountContaining(
                      std::string("Save State recover issue. Failed to deserialize data for save key: ") + row.key,
                      engine::LogLevel::Warning),
                  1u)
            << row.key;
    }
}

TEST_F(SaveStateManagerTest, AFailedEntryKeepsUnsavedChangesAndLeavesAnEmptyValueEmpty) {
    Kinds().saveGold->SetValue(120);
    GoToBackground();
    ComeBack();
    Kinds().saveGold->SetValue(150);  // newer than the store
    Apply(StateOf(
        {{"KindsOwnerGold", BoxedValue::Of(std::string("x"))}, {"KindsOwnerTotal", BoxedValue::Of(std::string("y"))}}));
    Step();
    EXPECT_EQ(Gold().Value(), 150);
    EXPECT_FALSE(Kinds().saveTotal->IsPopulated());
    EXPECT_FALSE(PlayerPrefs::HasKey("KindsOwnerTotal"));
    // This save must replace the stored 120 with the newer 150 and still make no key for the
    // total, which never held data.
    GoToBackground();
    EXPECT_EQ(PlayerPrefs::GetString("KindsOwnerGold"), "150");
    EXPECT_FALSE(PlayerPrefs::HasKey("KindsOwnerTotal"));
}

TEST_F(SaveStateManagerTest, AnEntryOfANearbyNumberKindConverts) {
    // 7.6 becomes 8, so the fraction is rounded and not cut off; the int 3 becomes 3.0 in the
    // double.
    Apply(StateOf({{"KindsOwnerGold", BoxedValue::Of(7.6)}, {"KindsOwnerTotal", BoxedValue::Of(3)}}));
    EXPECT_EQ(Gold().Value(), 8);
    EXPECT_EQ(Kinds().saveTotal->Value(), 3.0);
    EXPECT_FALSE(engine::Log::AnyContaining("Save State recover issue"));
}

TEST_F(SaveStateManagerTest, AValueThatCannotBeWrittenIsLeftOutOfTheText) {
    // This value is set just like the gold, so only its kind keeps it out of the text.
    SaveValue<>::CreateInstance<SaveValueUnlisted>("BrokenOwnerValue")->SetValue(Unlisted{3});
    Kinds().saveGold->SetValue(2);
    EXPECT_EQ(Serialized(), "{\"saveStateEntries\":{\"KindsOwnerGold\":{\"$content\":2,\"$type\":\"System.Int32\"}}}");
    EXPECT_TRUE(engine::Log::AnyContaining("Save state leaves out save key: BrokenOwnerValue"));
}

}  // namespace
