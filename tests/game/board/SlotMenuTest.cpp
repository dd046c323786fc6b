/*
 * Covers the menu of a single tile: its texts, socket upgrades, lock toggle, deletion and the way
 * into the item library. The menu acts on the tile it was last opened on, so Open or SelectSlot
 * has to come before the other calls. Upgrading and deleting take two steps, a screen that asks
 * and a call that acts. Effects are read from the wallet, the tiles and the board as well as from
 * the menu, and lasting ones again after Restart.
 */
#include "game/board/SlotMenu.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/board/BoardMerges.h"
#include "game/board/BoardSlots.h"
#include "game/board/CenterToObject.h"
#include "game/board/DeleteItemScreen.h"
#include "game/board/ForgeSettings.h"
#include "game/board/ItemLibrary.h"
#include "game/board/TileBoard.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/RuneManager.h"
#include "support/game/board/BoardPlayTest.h"
#include "support/game/board/SceneBoard.h"

namespace {

using testing_support::BoardPlayTest;

// The price is 100 times 5 to the power of the level, so level 2 gives 100 * 25 = 2500.
TEST(SlotMenuPriceTest, EachSlotLevelCostsFiveTimesTheOneBefore) {
    struct Case {
        int level;
        float gems;
    };
    for (const Case& c : {Case{0, 100}, Case{1, 500}, Case{2, 2500}})
        EXPECT_FLOAT_EQ(SlotMenu::UpgradeCostAt(c.level), c.gems) << c.level;
}

// Each test begins with the forge paused, item 3 on tile 0 and item 5 on tile 1; the expected
// names and numbers rest on these.
class SlotMenuTest : public BoardPlayTest {
protected:
    SlotMenuTest() {
        Step();
        PauseForge();
        PutItems({3, 5});
    }

    static SlotMenu& Menu() { return *engine::FindObjectOfType<SlotMenu>(true); }
    static DeleteItemScreen& DeleteScreen() { return *engine::FindObjectOfType<DeleteItemScreen>(true); }
    // Counts the visible socket cells, which is one more than the slot's level: one at level 0,
    // three at level 2.
    static int ShownCells() {
        int shown = 0;
        for (const SlotMenu::RuneCell& cell : Menu().runeSlots) shown += cell.cell->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Brings the balance to the given sum by adding the difference, negative if there are too many
    // gems.
    void GiveGems(double gems) const {
        Wallet().AddCurrency(Currency::Gems, gems - Wallet().GetCurrency(Currency::Gems));
    }
    double Gems() const { return Wallet().GetCurrency(Currency::Gems); }
    double Gold() const { return Wallet().GetCurrency(Currency::Gold); }
};

TEST_F(SlotMenuTest, TappingATileOpensItsMenuWithTheItemButNotWhileSpawningIsPaused) {
    BoardAs<BoardMerges>().SelectSlot(1);
    EXPECT_FALSE(Menu().IsOpen()) << "spawning is paused";

    // The same tap is repeated with nothing changed but the pause, so the pause alone explains the
    // refusal.
    ResumeForge();
    BoardAs<BoardMerges>().SelectSlot(1);
    ASSERT_TRUE(Menu().IsOpen());
    EXPECT_EQ(Menu().SelectedSlot(), &Tile(1));
    EXPECT_EQ(Menu().nameText->text, BoardAs<BoardSlots>().GetName(5));
    // Indexes count from 0 and the shown number from 1, so item 5 is No. 6.
    EXPECT_EQ(Menu().itemNumberText->text, "Item No. 6");
    EXPECT_EQ(Menu().runeText->text, "No runes");
    EXPECT_TRUE(Menu().deleteButton->interactable);
    EXPECT_TRUE(Menu().libraryButton->ActiveSelf());
}

TEST_F(SlotMenuTest, AnEmptyTileShowsNoItemAndCannotBeDeleted) {
    // Tile 4 lies beyond the two filled by the fixture. Open is called directly because the forge
    // is still paused and SelectSlot would be refused.
    Menu().Open(&Tile(4));
    EXPECT_EQ(Menu().nameText->text, "Empty slot");
    EXPECT_FALSE(Menu().deleteButton->interactable);
    EXPECT_FALSE(Menu().displayImage->ActiveSelf());
    EXPECT_FALSE(Menu().libraryButton->ActiveSelf());
}

TEST_F(SlotMenuTest, TwoUpgradesForOneAndFiveHundredGemsOpenTheOtherTwoSockets) {
    // Covers both upgrades, 100 and 500, and leaves 100.
    GiveGems(700);
    Menu().Open(0);
    EXPECT_EQ(ShownCells(), 1);
    Menu().OpenUpgradeMenu();
    EXPECT_EQ(Menu().upgradeCostText->text, "100");
    Menu().UpgradeSlot();
    EXPECT_EQ(ShownCells(), 2);
    EXPECT_DOUBLE_EQ(Gems(), 600);
    EXPECT_FALSE(Menu().upgradeScreen->IsOpen());

    // The upgrade screen closed itself after the purchase and is opened again to show the next
    // price.
    Menu().OpenUpgradeMenu();
    EXPECT_EQ(Menu().upgradeCostText->text, "500");
    Menu().UpgradeSlot();
    EXPECT_EQ(ShownCells(), 3);
    EXPECT_DOUBLE_EQ(Gems(), 100);
    EXPECT_TRUE(Menu().upgradeMax->ActiveSelf());
    EXPECT_FALSE(Menu().upgradeOpen->interactable);

    Menu().UpgradeSlot();
    EXPECT_DOUBLE_EQ(Gems(), 100) << "a slot at the top level costs nothing more";
    Restart();
    EXPECT_EQ(Tile(0).SlotLevel(), 2);
}

TEST_F(SlotMenuTest, TooFewGemsRaiseTheShortageWithThePriceAndSpendNothing) {
    // One gem short of the first price.
    GiveGems(99);
    double shortage = 0;
    // The listener refers to a local variable, so the event must not be raised after the test body
    // has ended.
    Menu().upgradeNotAffordable.Add([&shortage](double price) { shortage = price; });
    Menu().Open(0);
    Menu().OpenUpgradeMenu();
    Menu().UpgradeSlot();
    // The event carries the full price of 100, not the single gem that is missing.
    EXPECT_DOUBLE_EQ(shortage, 100);
    EXPECT_DOUBLE_EQ(Gems(), 99);
    EXPECT_EQ(Tile(0).SlotLevel(), 0);
    EXPECT_TRUE(Menu().upgradeScreen->IsOpen());
}

TEST_F(SlotMenuTest, TheLockToggleLocksTheTileForGood) {
    Menu().Open(1);
    EXPECT_FALSE(Menu().slotLocked->IsOn());
    // Setting the toggle is enough to lock the tile; no separate confirming call follows.
    Menu().slotLocked->SetIsOn(true);
    EXPECT_TRUE(BoardAs<BoardSlots>().GetSlotLocked(1));
    Restart();
    EXPECT_TRUE(BoardAs<BoardSlots>().GetSlotLocked(1));
    // After the restart the menu must be opened again before its toggle shows the tile's state.
    Menu().Open(1);
    EXPECT_TRUE(Menu().slotLocked->IsOn());
}

TEST_F(SlotMenuTest, ATileWithAFortuneAndAHasteRuneDescribesBothOnTwoLines) {
    const std::vector<Rune> runes{{RuneEffect::Haste, Tier::Rare}, {RuneEffect::Fortune, Tier::Common}};
    const std::string description = SlotMenu::GetFullDescription(runes);
    const RuneManager& manager = *RuneManager::Instance();
    const std::string fortune =
        manager.GetDescription(RuneEffect::Fortune, manager.GetMagnitude(RuneEffect::Fortune, Tier::Common));
    const std::string haste =
        manager.GetDescription(RuneEffect::Haste, manager.GetMagnitude(RuneEffect::Haste, Tier::Rare));
    EXPECT_EQ(description, fortune + "\n" + haste) << "fortune first, whatever the sockets' order";

    // Two runes of one effect are merged into a single line with the sum of their magnitudes, not
    // listed twice.
    const std::vector<Rune> twice{{RuneEffect::Earnings, Tier::Common}, {RuneEffect::Earnings, Tier::Common}};
    EXPECT_EQ(
        SlotMenu::GetFullDescription(twice),
        manager.GetDescription(RuneEffect::Earnings, 2 * manager.GetMagnitude(RuneEffect::Earnings, Tier::Common)));
}

TEST_F(SlotMenuTest, DeletingFromTheMenuEmptiesTheTilePaysItsGhostSecondAndShowsItEmpty) {
    Menu().Open(1);
    Menu().DeleteItem();
    ASSERT_TRUE(DeleteScreen().IsOpen());
    EXPECT_EQ(DeleteScreen().displayText->text,
              "Are you sure you want to delete " + BoardAs<BoardSlots>().GetName(5) + "?");
    // Read after the question is open and before Delete, so the difference holds the payment for
    // the deletion alone.
    const double gold = Gold();
    // The payment follows the level the forge starts at, not the level of the deleted item.
    const double ghostSecond = BoardAs<TileBoard>().GetMoneyEarnedAtLevel(BoardAs<ForgeSettings>().ForgeStartIndex());

    DeleteScreen().Delete();
    EXPECT_FALSE(DeleteScreen().IsOpen());
    EXPECT_EQ(Tile(1).State(), TileState::Empty);
    EXPECT_EQ(Tile(0).ItemIndex(), 3);
    // The tolerance grows with the amount: a payment of 1000 may be off by about 0.001. The small
    // fixed part keeps it above zero when the payment is zero.
    EXPECT_NEAR(Gold() - gold, ghostSecond, 1e-9 + ghostSecond * 1e-6);
    // The menu stayed open behind the question and must have refreshed itself after the deletion.
    EXPECT_EQ(Menu().nameText->text, "Empty slot");
    EXPECT_FALSE(Menu().deleteButton->interactable);
}

TEST_F(SlotMenuTest, DeletingAnItemLeavesTheTilesRunesInTheirSockets) {
    Tile(1).SetRune(0, Rune(RuneEffect::Fortune, Tier::Rare));
    // Asks for the deletion from the board, without passing through the menu.
    testing_support::SceneBoard::DeleteItem(Tile(1));
    ASSERT_TRUE(DeleteScreen().IsOpen());
    DeleteScreen().Delete();
    EXPECT_EQ(Tile(1).State(), TileState::Empty);
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(Tile(1).GetRune(0).has_value());
    EXPECT_EQ(Tile(1).GetRune(0)->runeEffect, RuneEffect::Fortune);
    EXPECT_FALSE(Menu().IsOpen()) << "opened from the board, not the menu";
}

TEST_F(SlotMenuTest, TheLibraryOpensAtTheTilesItemAndShowsLevelsAboveTheHighestLocked) {
    Menu().Open(0);
    Menu().OpenLibrary();
    ItemLibrary& library = *Menu().library;
    ASSERT_TRUE(library.IsOpen());
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_EQ(library.CurrentIndex(), 3);
    // Index 3 is shown as the fourth of ten, so the valid indexes run from 0 to 9.
    EXPECT_EQ(library.indexText->text, "4/10");

    // The test hangs its own image on the library so that the tint can be read back.
    auto* image = engine::GameObject::Create("Picture", library.GetGameObject())->AddComponent<engine::Image>();
    library.displayImage = image;
    const int highest = BoardAs<BoardSlots>().HighestReached();
    // The first level not reached yet must look locked, while the highest one itself must not.
    library.SelectIndex(highest + 1);
    EXPECT_EQ(library.nameText->text, "Locked");
    EXPECT_TRUE(library.lockedIcon->ActiveSelf());
    EXPECT_EQ(image->color, library.lockedColour);
    library.SelectIndex(highest);
    EXPECT_FALSE(library.lockedIcon->ActiveSelf());
    EXPECT_EQ(image->color, library.visibleColour);

    library.SelectIndex(0);
    EXPECT_FALSE(library.prevButton->interactable);
    // Called directly, past the disabled button, to show that the index itself stops at the end
    // and does not wrap.
    library.Previous();
    EXPECT_EQ(library.CurrentIndex(), 0);
    library.SelectIndex(9);
    EXPECT_FALSE(library.nextButton->interactable);
    library.Next();
    EXPECT_EQ(library.CurrentIndex(), 9);
}

}  // namespace
