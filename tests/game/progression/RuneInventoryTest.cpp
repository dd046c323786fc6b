/*
 * Checks the rune inventory's text form, in which entries of effect, tier and count are joined by
 * "~" and separated by "#". Reading and writing are checked against each other, and entries that
 * cannot be read must not cost the player the rest.
 */
#include "game/progression/RuneInventory.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

class RuneInventoryTest : public testing_support::EngineTest {};

TEST_F(RuneInventoryTest, ReadsAndWritesOneEntryPerHeldKindInOrder) {
    const RuneInventory inventory = RuneInventory::FromText("0~0~3#2~1~1");
    EXPECT_EQ(inventory.GetCount(RuneEffect::Earnings, Tier::Common), 3);
    EXPECT_EQ(inventory.GetCount(RuneEffect::Fortune, Tier::Uncommon), 1);
    EXPECT_EQ(inventory.GetCount(RuneEffect::Haste, Tier::Common), 0);
    EXPECT_EQ(inventory.ToText(), "0~0~3#2~1~1");

    RuneInventory added;
    // Added in the opposite order to the expected text: writing sorts by effect, then tier.
    added.Add(RuneEffect::Fortune, Tier::Uncommon);
    added.Add(RuneEffect::Earnings, Tier::Common, 3);
    EXPECT_EQ(added.ToText(), "0~0~3#2~1~1");
}

TEST_F(RuneInventoryTest, NoRunesIsTheEmptyText) {
    EXPECT_EQ(RuneInventory().ToText(), "");
    EXPECT_EQ(RuneInventory::FromText(""), RuneInventory());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(RuneInventoryTest, UnreadableEntriesAreSkippedAndTheRestIsLoaded) {
    // Five entries fail: an effect that is no number, one with two parts, effect 3, tier 5 and a
    // negative count.
    const RuneInventory inventory = RuneInventory::FromText("1~4~2#x~0~1#0~1#3~0~5#0~5~1#1~0~-2#2~2~7");
    EXPECT_EQ(inventory.ToText(), "1~4~2#2~2~7");
    EXPECT_EQ(engine::Log::CountContaining("Skipped the inventory entry", engine::LogLevel::Warning), 5u);
}

}  // namespace
