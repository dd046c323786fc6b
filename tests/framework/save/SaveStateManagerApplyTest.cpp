/*
 * Applies captured or hand-built states to live save values and checks which of them change. A
 * state carries entries only for values that hold data, and a key that matches nothing costs one
 * warning, not the entries after it.
 */
#include "framework/save/SaveStateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/save/SaveManager.h"
#include "support/framework/save/SaveStateManagerTest.h"

namespace {

using testing_support::KindsOwner;
using testing_support::SaveStateManagerTest;
using namespace Vorn::Save;
using Vorn::Serialization::BoxedValue;

// ---- What a state holds and overwrites

TEST_F(SaveStateManagerTest, AValueNeverSetIsNotInAStateAndApplyingLeavesItsDataAlone) {
    Kinds().saveGold->SetValue(4);
    const SaveState state = SaveStateManager::GetCurrentSaveState();
    EXPECT_EQ(KeysOf(state), (std::vector<std::string>{"KindsOwnerGold"}));

    // Both change after the capture: the name has no entry, so "kept" stays, while the gold goes
    // from 9 back to 4.
    Kinds().saveName->SetValue(std::string("kept"));
    Kinds().saveGold->SetValue(9);
    Apply(state);
    EXPECT_EQ(*Kinds().saveName->Value(), "kept");
    EXPECT_EQ(Gold().Value(), 4);
}

TEST_F(SaveStateManagerTest, AnUnknownKeyIsWarnedOnceAndTheRestIsApplied) {
    Apply(StateOf({{"NoSuchKey", BoxedValue::Of(1)}, {"KindsOwnerGold", BoxedValue::Of(5)}}));
    EXPECT_EQ(engine::Log::CountContaining(
                  "Save State recover issue. Couldn't find SaveValue field in Assembly matching save key: NoSuchKey",
                  engine::LogLevel::Warning),
              1u);
    EXPECT_EQ(Gold().Value(), 5);
}

TEST_F(SaveStateManagerTest, AVariantKeyMakesItsVariantValue) {
    Apply(StateOf({{"VariantScoreforge", BoxedValue::Of(7)}}));
    SaveValue<>* const* made = SaveManager::ManagedSaveValueInstanceLookup().Find("VariantScoreforge");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dynamic_cast<SaveValueInt*>(*made)->Value(), 7);
    // The state has no entry for this bonus key, yet the lookup must hold it after the score was
    // applied.
    EXPECT_NE(SaveManager::ManagedSaveValueInstanceLookup().Find("VariantScoreBonusforge"), nullptr);
}

}  // namespace
