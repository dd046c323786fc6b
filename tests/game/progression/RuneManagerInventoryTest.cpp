/*
 * Checks that the rune manager's inventory survives being written as text, read back and carried
 * over a restart. Some tests load text straight into the manager; others put it in the save and
 * start the game again, so the start's own loading is covered too.
 */
#include <gtest/gtest.h>

#include "game/progression/RuneManager.h"
#include "game/save/SaveManager.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;

class RuneManagerInventoryTest : public GameSceneTest {
protected:
    static RuneManager& Runes() { return *RuneManager::Instance(); }
};

TEST_F(RuneManagerInventoryTest, TheInventoryTextHoldsEveryCountAboveZeroInOrder) {
    struct Case {
        const char* stored;
        const char* written;
    };
    // The third case is stored out of order and written sorted by effect, then tier. The last
    // holds a count of 0, which is not written at all.
    for (const Case& c :
         {Case{"", ""}, Case{"0~0~3#2~1~1", "0~0~3#2~1~1"}, Case{"2~1~1#0~0~3", "0~0~3#2~1~1"}, Case{"1~4~0", ""}}) {
        Runes().LoadInventoryText(c.stored);
        EXPECT_EQ(Runes().GetInventoryText(), c.written) << c.stored;
    }
    Runes().LoadInventoryText("0~0~3#2~1~1");
    EXPECT_EQ(Runes().GetCount(RuneEffect::Earnings, Tier::Common), 3);
    EXPECT_EQ(Runes().GetCount(RuneEffect::Fortune, Tier::Uncommon), 1);
    EXPECT_EQ(Runes().GetCount(RuneEffect::Haste, Tier::Common), 0);
}

TEST_F(RuneManagerInventoryTest, UnreadableEntriesAreSkippedAndTheRestLoads) {
    // Four entries are dropped: an effect that is no number, effect 5, tier 9 and an entry with
    // only two parts.
    Runes().LoadInventoryText("x~1~2#5~0~1#0~9~1#0~1#1~2~4");
    EXPECT_EQ(Runes().GetInventoryText(), "1~2~4");
    EXPECT_EQ(engine::Log::CountContaining("skipped the inventory entry", engine::LogLevel::Warning), 4u);
}

TEST_F(RuneManagerInventoryTest, ANegativeStoredCountIsReadAsZeroAndTheRestLoads) {
    Leave();
    SaveManager::SetString("runeInv", "0~1~-3#1~0~2", Runes().saveRuneInventory);
    StoreNow();
    StartAgain();
    EXPECT_EQ(Runes().GetCount(RuneEffect::Earnings, Tier::Uncommon), 0);
    EXPECT_EQ(Runes().GetInventoryText(), "1~0~2");
    EXPECT_TRUE(LogContains("\"0~1~-3\" holds a negative count; read as 0"));
    // The count goes from 0 to 1. Had -3 been kept, the new rune would have vanished into the
    // debt.
    Runes().AddRune(RuneEffect::Earnings, Tier::Uncommon);
    EXPECT_EQ(Runes().GetCount(RuneEffect::Earnings, Tier::Uncommon), 1);
}

TEST_F(RuneManagerInventoryTest, AddedRunesAreKeptOnceSavedAndComeBackAfterARestart) {
    Runes().AddRune(RuneEffect::Haste, Tier::Epic);
    Runes().AddRune(RuneEffect::Haste, Tier::Epic);
    Runes().Save();
    // Two runes of the same kind share one entry with the count 2.
    EXPECT_EQ(SaveManager::GetString("runeInv", ""), "1~3~2");
    Restart();
    EXPECT_EQ(Runes().GetCount(RuneEffect::Haste, Tier::Epic), 2);
}

}  // namespace
