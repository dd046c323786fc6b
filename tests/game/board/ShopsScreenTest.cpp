/*
 * Drives the shops screen on a played scene, from opening it to unlocking, entering and recovering
 * runes. A test opens the screen on the current shop, picks another with Setup, and then calls the
 * action, which works on the picked shop. Paying happens at once, but the change of shop comes
 * after a transition, so tests step frames before they look at the board. Gold, unlocked shops and
 * boards are checked again after a restart where they must last.
 */
#include "game/board/ShopsScreen.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"
#include "game/board/ShopListing.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/localisation/Localised.h"
#include "game/progression/RuneManager.h"
#include "game/screens/UIManager.h"
#include "support/game/board/BoardPlayTest.h"
#include "support/game/board/SceneBoard.h"

namespace {

using testing_support::BoardPlayTest;
using testing_support::SceneBoard;

// Starts with the forge paused, so that spawned items do not disturb the tiles a test fills. The
// pause has to be repeated after a shop switch or a restart.
class ShopsScreenTest : public BoardPlayTest {
protected:
    static constexpr int kTransitionFrames = 120;  // two seconds: the fade and the switch

    ShopsScreenTest() {
        Step();
        PauseForge();
    }

    // Looked up afresh at each call, so no reference to the screen is kept across a restart.
    static ShopsScreen& Screen() { return *engine::FindObjectOfType<ShopsScreen>(true); }
    // The first shop has reached the level the second one asks for.
    void MakeShop1Unlockable() const { SceneBoard::StoreHighestThisRound("weaponDravoHighestThisRound", 5); }
    // Sets the balance by adding the difference, which may be negative: going from 5000 to 999
    // adds -4001.
    void GiveGold(double gold) const {
        Wallet().AddCurrency(Currency::Gold, gold - Wallet().GetCurrency(Currency::Gold));
    }
    // A null part counts as not shown, and the flag read is the object's own.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }
    static bool Shown(const engine::GameObject* part) { return part && part->ActiveSelf(); }
    void Killed() { StartAgain(); }
};

TEST_F(ShopsScreenTest, TheShopsButtonOpensTheScreenOnTheCurrentShop) {
    Tap(*engine::FindObjectOfType<UIManager>()->GetGameObject()->Find("ShopsButton"));
    ASSERT_TRUE(Screen().IsOpen());
    EXPECT_EQ(Screen().SelectedShop(), 0);
    EXPECT_EQ(Screen().shopTitle->text, Localised::Text(BoardAs<ShopListing>().GetForgeShops()[0].displayName));
    EXPECT_FALSE(Shown(Screen().enterShop)) << "the current shop cannot be entered";
    EXPECT_TRUE(Shown(Screen().inShopText));
    EXPECT_EQ(Screen().perSecond->text, "per second");
    EXPECT_EQ(Screen().shopSelections[1].name->text,
              Localised::Text(BoardAs<ShopListing>().GetForgeShops()[1].displayName));
    EXPECT_FALSE(Shown(Screen().unlock));
}

TEST_F(ShopsScreenTest, ALockedShopShowsItsPriceAndOnlyAnUnlockableOneTheUnlockButton) {
    // Half of the price of 1000, so being unlockable and being affordable can be told apart.
    GiveGold(500);
    Screen().OpenOnCurrent();
    Screen().Setup(1);
    EXPECT_TRUE(Shown(Screen().shopSelections[1].lockedOverlay)) << "shop 0 is still below the level shop 1 needs";
    EXPECT_FALSE(Screen().shopSelections[1].selection->interactable);
    EXPECT_FALSE(Shown(Screen().unlock));
    EXPECT_EQ(Screen().costEarnings->text, CurrencyController::FormatToString(1000));
    EXPECT_EQ(Screen().perSecond->text, "to unlock");
    EXPECT_FALSE(Screen().enterShop->interactable);

    MakeShop1Unlockable();
    // Setup is called again so that the screen takes in the level stored just now.
    Screen().Setup(1);
    EXPECT_FALSE(Shown(Screen().shopSelections[1].lockedOverlay));
    EXPECT_TRUE(Shown(Screen().unlock));
    EXPECT_FALSE(Screen().unlock->interactable) << "500 gold of 1000";
    GiveGold(1000);
    // At 60 frames a second, 61 frames are just over the one second between two refreshes. Setup
    // is deliberately not called here, since the refresh itself is under test.
    StepFrames(61);  // the screen shows itself again once a second
    EXPECT_TRUE(Screen().unlock->interactable);
}

TEST_F(ShopsScreenTest, UnlockingPaysSwitchesShopsAndARestartKeepsBothBoards) {
    // Fills tiles 0, 1 and 2 of the first shop; the last line of the test expects the same 5, 4, 3
    // back.
    PutItems({5, 4, 3});
    MakeShop1Unlockable();
    GiveGold(1500);
    Screen().OpenOnCurrent();
    Screen().Setup(1);
    Screen().Unlock();
    // 1500 less the price of 1000. The gold is gone before the transition has run.
    EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Currency::Gold), 500);
    EXPECT_FALSE(Screen().IsOpen());
    StepFrames(kTransitionFrames);
    ASSERT_EQ(BoardAs<ShopListing>().CurrentShop(), 1);
    // The new shop starts with an empty board; nothing is carried over from the first.
    EXPECT_EQ(BoardAs<BoardTiles>().GetEmptySlots(), SlotCount);
    PauseForge();
    // Gives the second shop a board of its own, so the restart can show which of the two was
    // loaded.
    PutItems({2});

    Restart();
    EXPECT_EQ(BoardAs<ShopListing>().CurrentShop(), 1);
    EXPECT_EQ(Tile(0).ItemIndex(), 2);
    EXPECT_TRUE(BoardAs<ShopListing>().GetShopUnlocked(1));
    PauseForge();
    Screen().OpenOnCurrent();
    Screen().Setup(0);
    EXPECT_TRUE(Screen().enterShop->interactable);
    // The first shop is already open, so entering it costs nothing and needs no Unlock.
    Screen().EnterShop();
    StepFrames(kTransitionFrames);
    ASSERT_EQ(BoardAs<ShopListing>().CurrentShop(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Tile(i).ItemIndex(), 5 - i) << i;
}

TEST_F(ShopsScreenTest, AKillRightAfterPayingKeepsTheGoldPaidAndTheShopUnlocked) {
    MakeShop1Unlockable();
    GiveGold(1500);
    Screen().OpenOnCurrent();
    Screen().Setup(1);
    Screen().Unlock();
    Step();  // the save of this frame reaches the disk; the switch itself has not happened

    Killed();
    EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Currency::Gold), 500);
    EXPECT_TRUE(BoardAs<ShopListing>().GetShopUnlocked(1));
}

TEST_F(ShopsScreenTest, UnlockDoesNothingForAShopTooDearLockedOrAlreadyOpen) {
    struct Case {
        const char* what;
        bool unlockable;
        double gold;
        int shop;
    };
    // In this order: once unlockable, shop 1 stays so.
    for (const Case& c : {Case{"not unlockable", false, 5000, 1}, Case{"too dear", true, 999, 1},
                          Case{"the first shop", true, 5000, 0}}) {
        // The level is stored and is not taken back between cases, which is why the locked case
        // has to run first.
        if (c.unlockable) MakeShop1Unlockable();
        GiveGold(c.gold);
        Screen().OpenOnCurrent();
        Screen().Setup(c.shop);
        Screen().Unlock();
        // Waits out a full transition, because a wrongly started switch would not show in
        // CurrentShop before then.
        StepFrames(kTransitionFrames);
        EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Currency::Gold), c.gold) << c.what;
        EXPECT_EQ(BoardAs<ShopListing>().CurrentShop(), 0) << c.what;
        EXPECT_FALSE(BoardAs<ShopListing>().GetShopUnlocked(1)) << c.what;
        Screen().Close();
    }
}

TEST_F(ShopsScreenTest, RecoveringAnotherShopsRunesPutsThemBackInTheInventory) {
    // Reads as slot 0 holding effect 2 at tier 2, which is Fortune and Rare, with the other two
    // sockets empty.
    SceneBoard::StoreShopRunes("shop1Runes", "0=2|2##");
    ASSERT_TRUE(BoardAs<ShopListing>().HasRunes(1));
    Screen().OpenOnCurrent();
    EXPECT_TRUE(Shown(Screen().shopSelections[1].runeRecover));
    EXPECT_FALSE(Shown(Screen().shopSelections[2].runeRecover));
    // Counted beforehand so that the check is on the gain of one, whatever the inventory already
    // holds.
    const int before = RuneManager::Instance()->GetCount(RuneEffect::Fortune, Tier::Rare);

    // This step just opens the question; the runes move to the inventory in ConfirmRecover.
    Screen().RecoverRunes(1);
    EXPECT_TRUE(Screen().recoverRuneScreen->IsOpen());
    Screen().ConfirmRecover();
    EXPECT_FALSE(Screen().recoverRuneScreen->IsOpen());
    EXPECT_EQ(RuneManager::Instance()->GetCount(RuneEffect::Fortune, Tier::Rare), before + 1);
    EXPECT_FALSE(BoardAs<ShopListing>().HasRunes(1));
    EXPECT_FALSE(Shown(Screen().shopSelections[1].runeRecover));
}

}  // namespace
