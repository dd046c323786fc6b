/*
 * Pins down the JSON text of a save state and what survives a trip through it. Entries keep their
 * order, and each carries the type name that tells the reader which kind to build. A captured
 * state can share its data with the live values, so a map edited later changes the state too. The
 * last test takes the whole path: set values, store them, serialize, reset, parse, apply and
 * compare with the stored texts.
 */
#include "framework/save/SaveStateManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/save/SaveManager.h"
#include "framework/serialization/Serializer.h"
#include "support/framework/save/SaveStateManagerTest.h"

namespace {

using testing_support::KindsOwner;
using testing_support::kListOfStrings;
using testing_support::kStringToIntMap;
using testing_support::SaveStateManagerTest;
using namespace Vorn::Save;
using Vorn::OrderedMap;
using Vorn::Serialization::BoxedValue;
using Vorn::Serialization::Serializer;
using ShopLevels = OrderedMap<std::string, std::int32_t>;

// ---- The stored JSON

TEST_F(SaveStateManagerTest, TheGoldenTextReadsBackAndWritesTheSame) {
    const std::string golden =
        "{\"saveStateEntries\":{\"MergeManagerLastShop\":{\"$content\":3,\"$type\":\"System.Int32\"},"
        "\"MergeManagerFirstOpen\":{\"$content\":\"2024:5:1:13:4:9\",\"$type\":\"System.String\"}}}";
    // Insertion order matters here, since the result is compared character by character with the
    // golden text.
    const SaveState written = StateOf({{"MergeManagerLastShop", BoxedValue::Of(std::int32_t{3})},
                                       {"MergeManagerFirstOpen", BoxedValue::Of(std::string("2024:5:1:13:4:9"))}});
    EXPECT_EQ(Serializer::Serialize(written).Value(), golden);

    const SaveState read = Parsed(golden);
    ASSERT_EQ(read.saveStateEntries.Size(), 2u);
    EXPECT_EQ(*read.saveStateEntries.Find("MergeManagerLastShop")->As<std::int32_t>(), 3);
    EXPECT_EQ(*read.saveStateEntries.Find("MergeManagerFirstOpen")->As<std::string>(), "2024:5:1:13:4:9");
    EXPECT_EQ(Serializer::Serialize(read).Value(), golden);
    // The printed form has one entry per line, with text in quotes and numbers bare.
    EXPECT_EQ(read.ToString(), "[MergeManagerLastShop, 3]\n[MergeManagerFirstOpen, \"2024:5:1:13:4:9\"]");
}

TEST_F(SaveStateManagerTest, CurrentStateIsPopulatedValuesInRegistryOrderWithTypeNames) {
    // Set in the reverse of the expected order, so the text shows that the order of the set calls
    // plays no part.
    Kinds().saveLevels->SetValue(ShopLevels{{"weaponDravo", 5}});
    Kinds().saveTags->SetValue(std::vector<std::string>{"a", "b"});
    Kinds().saveGold->SetValue(3);
    // Numbers and lists are wrapped in "$content", while a map keeps its entries at the top level
    // with "$type" after them.
    const std::string expected =
        "{\"saveStateEntries\":{\"KindsOwnerGold\":{\"$content\":3,\"$type\":\"System.Int32\"},"
        "\"KindsOwnerTags\":{\"$content\":[\"a\",\"b\"],\"$type\":\"" +
        kListOfStrings +
        "\"},"
        "\"KindsOwnerLevels\":{\"weaponDravo\":5,\"$type\":\"" +
        kStringToIntMap + "\"}}}";
    EXPECT_EQ(Serialized(), expected);

    // The entries are the values themselves: a map changed in place shows in a state taken before.
    const SaveState state = SaveStateManager::GetCurrentSaveState();
    Kinds().saveLevels->Value()->Set("shieldDravo", 2);
    EXPECT_EQ(state.saveStateEntries.Find("KindsOwnerLevels")->As<ShopLevels>()->Size(), 2u);

    // The expected text was built before the shield was added, so its map reads back with one
    // entry.
    const SaveState read = Parsed(expected);
    EXPECT_EQ(*read.saveStateEntries.Find("KindsOwnerTags")->As<std::vector<std::string>>(),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*read.saveStateEntries.Find("KindsOwnerLevels")->As<ShopLevels>(), (ShopLevels{{"weaponDravo", 5}}));
}

TEST_F(SaveStateManagerTest, AStateReadFromItsTextAppliesEveryKindAsItWasStored) {
    KindsOwner& kinds = Kinds();
    kinds.saveGold->SetValue(120);
    kinds.saveFlag->SetValue(true);
    kinds.saveRate->SetValue(0.25f);
    // 1e20 is beyond the range of a 64-bit integer, and the quotes in the name below must be
    // escaped in the text.
    kinds.saveTotal->SetValue(1e20);
    kinds.saveName->SetValue(std::string("Dravo \"one\""));
    kinds.savePosition->SetValue(engine::Vector3(1.0f, 2.0f, 3.0f));
    kinds.saveTags->SetValue(std::vector<std::string>{"a", "b"});
    kinds.saveLevels->SetValue(ShopLevels{{"weaponDravo", 3}});
    kinds.saveByIndex->SetValue(OrderedMap<std::int32_t, double>{{2, 0.5}});
    kinds.saveFirstPlay->SetValue(Vorn::Serialization::SerializableDateTime(2024, 5, 1, 13, 4, 9));
    GoToBackground();
    const std::vector<std::string> stored = StoredTexts();
    const std::string text = Serialized();

    // The reset and the check for 0 make sure that what is compared below came from the text and
    // is not left over.
    SaveManager::Reset();
    ASSERT_EQ(kinds.saveGold->Value(), 0);
    Apply(Parsed(text));
    EXPECT_EQ(StoredTexts(), stored);
    EXPECT_EQ(kinds.saveGold->Value(), 120);
    EXPECT_EQ(*kinds.saveName->Value(), "Dravo \"one\"");
    EXPECT_EQ(kinds.saveFirstPlay->DateTime(), engine::DateTime(2024, 5, 1, 13, 4, 9));
    EXPECT_EQ(Serialized(), text);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
