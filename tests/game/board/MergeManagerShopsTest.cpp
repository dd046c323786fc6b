/*
 * Plays the board's shops on the game scene: opening and switching them, unlocking, loading stored
 * boards, restarting and the prestige reset. The tests act through the board and then check both
 * what it shows and what SaveManager holds under keys made of a shop's id and a suffix, such as
 * shop1Unlocked. Shop 0 has the id weaponDravo, and the later ones are shop1 and up. A stored
 * board has one number a slot, joined by #, with -1 for an empty slot. Tests of loading call
 * Leave(), change the stored values, then call StoreNow() and StartAgain().
 */
#include <gtest/gtest.h>

#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/progression/RuneManager.h"
#include "game/save/SaveManager.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;

class MergeManagerShopsTest : public GameSceneTest {
protected:
    // What the save bridge holds for a key of a shop, as the board reads it.
    static int ShopInt(const std::string& key, int defaultValue) { return SaveManager::GetInt(key, defaultValue); }
    static std::string ShopText(const std::string& key) { return SaveManager::GetString(key, "<none>"); }
};

TEST_F(MergeManagerShopsTest, FirstRunClearsTheRoundsHighestOnceAndShowsAnEmptyFirstShop) {
    EXPECT_EQ(Board().CurrentShop(), 0);
    EXPECT_EQ(Board().SelectedShop(), "weaponDravo");
    EXPECT_EQ(Board().GetEmptySlots(), 12);
    EXPECT_EQ(Board().HighestThisRound(), 0);
    // The default 1 differs from the expected 0, so the check passes only if the value was really
    // stored.
    EXPECT_EQ(SaveManager::GetInt("NeedsReset", 1), 0);
    // Shops not yet entered hold -1, unlike the 0 of a shop that was entered but has no item. The
    // loop begins at 1 because shop 0 is already open.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(ShopInt("shop" + std::to_string(i) + "HighestThisRound", 7), -1) << i;
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(MergeManagerShopsTest, EnteringANewShopUnlocksItAndStartsItFromItsOwnBoard) {
    SetBoard({8, 8, 7});
    Board().SelectShop(1, false);

    EXPECT_EQ(Board().SelectedShop(), "shop1");
    EXPECT_EQ(Board().GetEmptySlots(), 12);
    EXPECT_TRUE(Board().GetShopUnlocked(1));
    EXPECT_EQ(ShopInt("shop1Unlocked", 0), 1);
    // The board left behind does not count for the entered shop, so the next shop stays locked.
    EXPECT_EQ(Board().HighestThisRound(), 0);
    // The default -5 is neither the 0 of an entered shop nor the -1 of one never entered, so this
    // proves that entering wrote the 0.
    EXPECT_EQ(ShopInt("shop1HighestThisRound", -5), 0);
    EXPECT_FALSE(Board().GetShopUnlockable(2));
    // The shop left was stored on the way out.
    EXPECT_EQ(ShopText("weaponDravo"), "8#8#7#-1#-1#-1#-1#-1#-1#-1#-1#-1");
}

TEST_F(MergeManagerShopsTest, ALaterVisitLoadsTheShopsBoardAndCatchesUpOnTheTimeAway) {
    // With the forge's timer paused, a slot that fills during this test can only come from the
    // time spent away.
    Board().PauseSpawn(true);
    Board().SelectShop(1, false);
    SetBoard({3});
    Board().SelectShop(0, false);
    // Leaving a shop stamps it with the clock's time, and the next visit measures the time away
    // from this stamp.
    EXPECT_EQ(ShopText("shop1Left"), "2024:1:1:12:0:0");
    Board().SelectShop(1, false);
    EXPECT_EQ(Board().GetEmptySlots(), 11) << "no time away, nothing new";

    Board().SelectShop(0, false);
    // The clock moves while shop 0 is open, so the hour counts as time away from shop 1.
    clock->Advance(engine::TimeSpan::FromHours(1));
    Board().SelectShop(1, false);
    // The item of level 3 put into slot 0 before leaving is still there; the new items take some
    // of the other 11 slots.
    EXPECT_TRUE(Slot(0).IsActive());
    EXPECT_LT(Board().GetEmptySlots(), 11);
    EXPECT_TRUE(LogContains("Offline progress: new items"));
}

TEST_F(MergeManagerShopsTest, AShopIsUnlockableFromTheRequiredShopsHighestOfTheRound) {
    struct Case {
        int requiredHighest;
        bool requiredUnlocked;
        bool unlockable;
    };
    // Shop 2 depends on shop 1. A highest level of 4 is one short and 5 is enough, while 9 does
    // not help as long as shop 1 itself is locked.
    for (const Case& c : {Case{4, true, false}, Case{5, true, true}, Case{9, false, false}}) {
        SaveManager::SetInt("shop1Unlocked", c.requiredUnlocked ? 1 : 0, Board().saveShopUnlocked);
        SaveManager::SetInt("shop1HighestThisRound", c.requiredHighest, Board().saveHighestShopItemThisRound);
        EXPECT_EQ(Board().GetShopUnlockable(2), c.unlockable) << c.requiredHighest << " " << c.requiredUnlocked;
    }
    // The first shop has no shop before it to depend on.
    EXPECT_TRUE(Board().GetShopUnlockable(0));
    EXPECT_DOUBLE_EQ(Board().GetCostToUnlock(3), 3000);
}

TEST_F(MergeManagerShopsTest, AStoredLastShopThatCannotBeShownGivesTheFirstShop) {
    struct Case {
        int lastShop;
        bool unlocked;
        int shown;
        bool logged;
    };
    // A locked shop falls back to shop 0 without a log line, while an index outside the list,
    // above or below, also logs. The unlocked flag belongs to shop 2, so it decides nothing for 17
    // and -3.
    for (const Case& c :
         {Case{2, true, 2, false}, Case{2, false, 0, false}, Case{17, true, 0, true}, Case{-3, true, 0, true}}) {
        // The stored shop is changed between Leave() and StartAgain(), so the new start has to
        // choose from the changed values.
        Leave();
        SaveManager::SetInt("shop2Unlocked", c.unlocked ? 1 : 0, Board().saveShopUnlocked);
        SaveManager::SetInt("lastShop", c.lastShop, Board().saveLastShop);
        StoreNow();
        // Log lines of an earlier case would otherwise satisfy LogContains() in this one.
        engine::Log::ClearCaptured();
        StartAgain();
        EXPECT_EQ(Board().CurrentShop(), c.shown) << c.lastShop;
        EXPECT_EQ(LogContains("is not a shop; shop 0 is shown"), c.logged) << c.lastShop;
    }
}

TEST_F(MergeManagerShopsTest, SelectingBeyondTheLastShopSelectsTheLastShop) {
    Board().SelectShop(40, false);
    // The shops are numbered 0 to 4, so a request for 40 ends at 4.
    EXPECT_EQ(Board().CurrentShop(), 4);
    EXPECT_EQ(SaveManager::GetInt("highestShopEver", 0), 40);
}

TEST_F(MergeManagerShopsTest, AStoredLevelBeyondTheLadderShowsTheLastItem) {
    Leave();
    // The ladder ends at level 9, so 25 is shown as 9 while 3 stays as it is. The text names three
    // slots only, and its -1 leaves slot 2 empty.
    SaveManager::SetString("weaponDravo", "3#25#-1", Board().saveShopData);
    StoreNow();
    StartAgain();
    EXPECT_EQ(Slot(0).ItemIndex(), 3);
    EXPECT_EQ(Slot(1).ItemIndex(), 9);
    EXPECT_TRUE(Slot(1).IsActive());
    EXPECT_EQ(Slot(2).State(), TileState::Empty);
    EXPECT_TRUE(LogContains("beyond its ladder"));
}

TEST_F(MergeManagerShopsTest, AGiftIsStoredAsAnEmptySlotAndIsNotBackAfterARestart) {
    Board().PauseSpawn(true);
    SetBoard({2, -1, -1, 0});
    Slot(2).SetupGift();
    // The first nine characters cover slots 0 to 3. Slot 2 holds the gift but is written as -1,
    // just like the empty slot 1.
    EXPECT_EQ(BoardText().substr(0, 9), "2#-1#-1#0");
    Restart();
    EXPECT_EQ(Slot(0).ItemIndex(), 2);
    EXPECT_TRUE(Slot(0).IsActive());
    EXPECT_EQ(Slot(1).State(), TileState::Empty);
    EXPECT_EQ(Slot(2).State(), TileState::Empty);
    EXPECT_TRUE(Slot(3).IsActive());
    // Only slots 0 and 3 held items, so 12 - 2 = 10 slots are empty; a gift that came back would
    // show here.
    EXPECT_EQ(Board().GetEmptySlots(), 10);
}

TEST_F(MergeManagerShopsTest, ARestartShowsEveryShopAsItWasLeft) {
    struct Stored {
        std::string board, slotLevels, runes, lockedSlots;
        double goldPerSecond;
        int highest, unlocked;
    };
    // Reads everything stored for one shop. The numeric defaults are -1, so a value lost in the
    // restart differs from a stored one of 0 or more.
    auto read = [](const std::string& id) {
        return Stored{SaveManager::GetString(id, ""),           SaveManager::GetString(id + "SlotLvls", ""),
                      SaveManager::GetString(id + "Runes", ""), SaveManager::GetString(id + "LockedSlots", ""),
                      SaveManager::GetDouble(id + "GPS", -1),   SaveManager::GetInt(id + "Max", -1),
                      SaveManager::GetInt(id + "Unlocked", -1)};
    };
    // Three shops with their own boards, slot levels, runes and locks; the third is left open.
    for (int shop = 0; shop < 3; ++shop) {
        // Shop 0 is already open at the start, so only the later shops need selecting.
        if (shop > 0) Board().SelectShop(shop, false);
        // Each shop gets different levels, rune position and locked slot, so data loaded under the
        // wrong shop's key would show. Shop 1, for example, holds 1, 2, empty, 3 and has slot 5
        // locked.
        SetBoard({shop, shop + 1, -1, shop + 2});
        Slot(shop).LoadSlotAtLevel(2);
        Board().SaveSlotLevels();
        Slot(3).SetRune(shop % 3, Rune(RuneEffect::Haste, Tier::Rare));
        Board().SaveRunes();
        Board().LockSlot(shop + 4, true);
    }
    const std::string shown = BoardText();
    Leave();
    std::vector<Stored> before;
    // Read after Leave(), so it includes what leaving stored. It covers the shops never visited as
    // well, which must not change either.
    for (const ForgeShop& shop : tuning.shops) before.push_back(read(shop.id));

    StartAgain();

    EXPECT_EQ(Board().CurrentShop(), 2);
    EXPECT_EQ(BoardText(), shown);
    // The last shop set up was 2, so its raised slot is 2, its rune sits at position 2 and its
    // locked slot is 2 + 4 = 6.
    EXPECT_EQ(Slot(2).SlotLevel(), 2);
    EXPECT_EQ(Slot(3).GetRune(2), Rune(RuneEffect::Haste, Tier::Rare));
    EXPECT_TRUE(Board().GetSlotLocked(6));
    for (std::size_t i = 0; i < tuning.shops.size(); ++i) {
        const Stored after = read(tuning.shops[i].id);
        EXPECT_EQ(after.board, before[i].board) << i;
        EXPECT_EQ(after.slotLevels, before[i].slotLevels) << i;
        EXPECT_EQ(after.runes, before[i].runes) << i;
        EXPECT_EQ(after.lockedSlots, before[i].lockedSlots) << i;
        EXPECT_DOUBLE_EQ(after.goldPerSecond, before[i].goldPerSecond) << i;
        EXPECT_EQ(after.highest, before[i].highest) << i;
        EXPECT_EQ(after.unlocked, before[i].unlocked) << i;
    }
    // Pins one board to a known text, because the comparisons above would also pass if both reads
    // were equally blank.
    EXPECT_EQ(before[1].board, "1#2#-1#3#-1#-1#-1#-1#-1#-1#-1#-1");
    // Going back to an earlier shop shows its board again.
    Board().SelectShop(0, false);
    EXPECT_EQ(BoardText(), before[0].board);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(MergeManagerShopsTest, APrestigeResetEmptiesEveryShopAndReturnsTheLaterShopsRunes) {
    Board().SelectShop(1, false);
    SetBoard({4, 4});
    Slot(0).SetRune(0, Rune(RuneEffect::Fortune, Tier::Epic));
    Board().SaveRunes();
    Board().SelectShop(0, false);
    SetBoard({2});
    Slot(0).SetRune(1, Rune(RuneEffect::Earnings, Tier::Common));
    Board().SaveRunes();

    // With false, the runes of the later shops go back to the inventory; with true, as in the next
    // test, they stay in their slots.
    Board().ResetShop(false);

    EXPECT_EQ(Board().CurrentShop(), 0);
    EXPECT_EQ(Board().GetEmptySlots(), 12);
    EXPECT_FALSE(Board().GetShopUnlocked(1));
    EXPECT_EQ(ShopText("shop1"), "");
    EXPECT_EQ(ShopText("shop1Runes"), "");
    // The first shop keeps its rune although its board is emptied.
    EXPECT_EQ(ShopText("weaponDravoRunes"), "0=#0|0#");
    EXPECT_EQ(RuneManager::Instance()->GetCount(RuneEffect::Fortune, Tier::Epic), 1);
    EXPECT_EQ(SaveManager::GetString("runeInv", ""), "2~3~1");
    EXPECT_EQ(ShopInt("weaponDravoHighestThisRound", -1), 0);
}

TEST_F(MergeManagerShopsTest, APrestigeResetThatLeavesTheRunesKeepsEveryShopsRunes) {
    Board().SelectShop(1, false);
    Slot(5).SetRune(2, Rune(RuneEffect::Haste, Tier::Legendary));
    Board().SaveRunes();

    Board().ResetShop(true);

    EXPECT_EQ(ShopText("shop1Runes"), "5=##1|4");
    // The rune stays in shop 1, so it must not be counted in the inventory too, or the player
    // would own it twice.
    EXPECT_EQ(RuneManager::Instance()->GetCount(RuneEffect::Haste, Tier::Legendary), 0);
}

}  // namespace
