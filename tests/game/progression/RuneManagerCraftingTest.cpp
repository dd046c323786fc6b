/*
 * Checks crafting, equipping and removing runes through the rune manager, in the game scene with
 * its real wallet and tiles. Tests load an inventory text, act on it, then compare the inventory
 * in memory with the stored one, since the two differ until something saves. Four runes make one
 * of the next tier, while a Common rune is bought with gems.
 */
#include <gtest/gtest.h>

#include "game/board/CenterToObject.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/RuneManager.h"
#include "game/save/SaveManager.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;

class RuneManagerCraftingTest : public GameSceneTest {
protected:
    static RuneManager& Runes() { return *RuneManager::Instance(); }
    static std::string Stored() { return SaveManager::GetString("runeInv", "-"); }
    // The wallet is changed by the difference, which is negative when the target is below the
    // current balance.
    void SetGems(double gems) const { Wallet().AddCurrency(Currency::Gems, gems - Wallet().currentGems); }
};

TEST_F(RuneManagerCraftingTest, FourRunesOfATierCraftOneOfTheNextAndThreeDoNot) {
    Runes().LoadInventoryText("1~0~3");
    EXPECT_FALSE(Runes().GetCanCraft(RuneEffect::Haste, Tier::Uncommon));
    EXPECT_FALSE(Runes().CraftRune(RuneEffect::Haste, Tier::Uncommon, true));
    EXPECT_EQ(Runes().GetInventoryText(), "1~0~3");
    // The fourth rune completes the set. All four are used up, so the Common entry vanishes from
    // the text and one Uncommon remains.
    Runes().AddRune(RuneEffect::Haste, Tier::Common);
    EXPECT_TRUE(Runes().GetCanCraft(RuneEffect::Haste, Tier::Uncommon));
    EXPECT_TRUE(Runes().CraftRune(RuneEffect::Haste, Tier::Uncommon, true));
    EXPECT_EQ(Runes().GetInventoryText(), "1~1~1");
    EXPECT_EQ(Stored(), "1~1~1");
}

TEST_F(RuneManagerCraftingTest, ACraftWithoutSavingLeavesTheStoredInventory) {
    Runes().LoadInventoryText("0~2~4");
    Runes().Save();
    EXPECT_TRUE(Runes().CraftRune(RuneEffect::Earnings, Tier::Epic, false));
    // With saving off only the inventory in memory changes: four Rare became one Epic there, while
    // the stored text still has the four.
    EXPECT_EQ(Stored(), "0~2~4");
    EXPECT_EQ(Runes().GetInventoryText(), "0~3~1");
}

TEST_F(RuneManagerCraftingTest, ACommonRuneCostsTwentyFiveGemsAndTwentyFourBuyNothing) {
    // There is no tier below Common to craft from, so gems pay. One gem short must leave both
    // wallet and inventory alone; from 30 the craft leaves 5.
    SetGems(24);
    EXPECT_FALSE(Runes().GetCanCraft(RuneEffect::Fortune, Tier::Common));
    EXPECT_FALSE(Runes().CraftRune(RuneEffect::Fortune, Tier::Common, true));
    EXPECT_EQ(Wallet().currentGems, 24);
    EXPECT_EQ(Runes().GetCount(RuneEffect::Fortune, Tier::Common), 0);
    SetGems(30);
    EXPECT_TRUE(Runes().GetCanCraft(RuneEffect::Fortune, Tier::Common));
    EXPECT_TRUE(Runes().CraftRune(RuneEffect::Fortune, Tier::Common, true));
    EXPECT_EQ(Wallet().currentGems, 5);
    EXPECT_EQ(Stored(), "2~0~1");
}

TEST_F(RuneManagerCraftingTest, CraftAllClimbsTheTiersInOnePassAndSavesOnce) {
    struct Case {
        const char* before;
        const char* after;
    };
    SetGems(1000);  // Common runes are never bought by it
    // Lower tiers go first so that their results count for the next. 16 Common make 4 Uncommon,
    // which make 1 Rare. In the second case 17 leaves one Common over, and 4 Uncommon turn 3 Rare
    // into 4, which make 1 Epic. Legendary has no next tier, so nine of them stay.
    for (const Case& c : {Case{"0~0~16", "0~2~1"}, Case{"0~0~17#2~1~4#2~2~3", "0~0~1#0~2~1#2~3~1"},
                          Case{"1~3~8", "1~4~2"}, Case{"1~4~9", "1~4~9"}, Case{"", ""}}) {
        Runes().LoadInventoryText(c.before);
        Runes().CraftAll();
        EXPECT_EQ(Runes().GetInventoryText(), c.after) << c.before;
        EXPECT_EQ(Stored(), c.after) << c.before;
        EXPECT_FALSE(Runes().GetAnyCraftable()) << c.before;
    }
    EXPECT_EQ(Wallet().currentGems, 1000);
}

TEST_F(RuneManagerCraftingTest, AnyCraftableLooksAtUncommonAndUpOnly) {
    SetGems(1000);
    // Three Epic are one short, and the 1000 gems, enough for a Common rune, must not make the
    // answer true.
    Runes().LoadInventoryText("2~3~3");
    EXPECT_FALSE(Runes().GetAnyCraftable());
    Runes().LoadInventoryText("2~3~4");
    EXPECT_TRUE(Runes().GetAnyCraftable());
}

TEST_F(RuneManagerCraftingTest, EquippingOverARuneGivesTheOldOneBackAndEveryEquipSaves) {
    CenterToObject& slot = Slot(0);
    Runes().LoadInventoryText("0~0~1#2~3~1");
    // Equipping takes the rune out of the inventory, so its entry is gone from the stored text.
    Runes().EquipRune(slot, RuneEffect::Earnings, Tier::Common, 1);
    EXPECT_EQ(slot.GetRune(1), Rune(RuneEffect::Earnings, Tier::Common));
    EXPECT_EQ(Stored(), "2~3~1");
    // The Fortune rune leaves the inventory and the displaced Earnings rune goes back in, so no
    // rune is lost.
    Runes().EquipRune(slot, RuneEffect::Fortune, Tier::Epic, 1);
    EXPECT_EQ(slot.GetRune(1), Rune(RuneEffect::Fortune, Tier::Epic));
    EXPECT_EQ(Stored(), "0~0~1");
    // None held: slot and inventory stay, the inventory is still written.
    SaveManager::SetString("runeInv", "stale", Runes().saveRuneInventory);
    Runes().EquipRune(slot, RuneEffect::Haste, Tier::Rare, 1);
    EXPECT_EQ(slot.GetRune(1), Rune(RuneEffect::Fortune, Tier::Epic));
    EXPECT_EQ(Stored(), "0~0~1");
}

TEST_F(RuneManagerCraftingTest, ASocketOutsideTheTileTakesNoRune) {
    CenterToObject& slot = Slot(0);
    Runes().LoadInventoryText("0~0~1");
    // The first index on either side of the valid range 0 to SocketCount - 1. The rune must stay
    // in the inventory.
    for (int index : {-1, CenterToObject::SocketCount})
        Runes().EquipRune(slot, RuneEffect::Earnings, Tier::Common, index);
    EXPECT_FALSE(slot.GetHasRune());
    EXPECT_EQ(Runes().GetInventoryText(), "0~0~1");
}

TEST_F(RuneManagerCraftingTest, RemovingARuneReturnsItAndAnEmptySocketChangesNothing) {
    CenterToObject& slot = Slot(2);
    Runes().LoadInventoryText("1~2~1");
    Runes().EquipRune(slot, RuneEffect::Haste, Tier::Rare, 0);
    Runes().RemoveRune(slot, 0);
    EXPECT_FALSE(slot.GetRune(0));
    EXPECT_EQ(Stored(), "1~2~1");
    // The socket is already empty; a second removal must not hand out another rune.
    Runes().RemoveRune(slot, 0);
    EXPECT_EQ(Runes().GetInventoryText(), "1~2~1");
}

}  // namespace
