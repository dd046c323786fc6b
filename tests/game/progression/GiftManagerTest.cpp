// The gifts in the game scene: the timer and where a gift goes, the amount texts, the screen and
// its advert-only form, the vault bonus in a gift's place, and a gift left on the board.
#include "game/progression/GiftManager.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"
#include "game/board/BoardEarnings.h"
#include "game/board/BoardEvents.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/Vault.h"
#include "game/progression/VaultBonus.h"
#include "game/screens/UIScreen.h"
#include "support/game/board/BoardPlayTest.h"

namespace {

using Vorn::Adverts::AdvertManager;

class GiftManagerTest : public testing_support::BoardPlayTest {
protected:
    // Two frames run before the gift list is replaced, so the scene is up and the manager instance
    // exists by then.
    GiftManagerTest() {
        StepFrames(2);
        // With a single gift in the list, whichever gift gets picked pays 3 gems as the standard
        // choice and 10 as the boost. The gem sums in the tests rest on these two amounts.
        Gifts().gifts = {Gift{{"gift_gems", {GiftGrant::Kind::Gems, 3}}, {"gift_gems", {GiftGrant::Kind::Gems, 10}}}};
    }
    GiftManager& Gifts() const { return *GiftManager::Instance(); }
    int GiftTiles() const {
        int count = 0;
        for (int i = 0; i < SlotCount; ++i) count += Tile(i).State() == TileState::Gift;
        return count;
    }
    // The wait runs out at the next frame.
    void RunOutTheWait() {
        // The wait is shortened first, then time passes 0.1 seconds beyond it, so the next try at
        // placing a gift falls inside this call. A test can call it again for a further try.
        Gifts().HurryFirstGift();
        Pass(GiftManager::HurriedWait + 0.1);
    }
};

TEST_F(GiftManagerTest, AGiftGoesOnAnEmptyTileOnlyWhenAnAdvertCouldBeShown) {
    PutItems({0, 1});
    RunOutTheWait();
    EXPECT_EQ(GiftTiles(), 0);
    // A try that places nothing still draws a new wait from minTime to maxTime. The one second of
    // slack covers time that ran after the draw.
    EXPECT_GE(Gifts().NextGift(), Gifts().minTime - 1);
    EXPECT_LE(Gifts().NextGift(), Gifts().maxTime);

    AdvertManager::SetManualRemoveAds(true);
    RunOutTheWait();
    EXPECT_EQ(GiftTiles(), 1);
    EXPECT_GE(Gifts().NextGift(), Gifts().minTime + GiftManager::PlacedExtraWait - 1);
}

TEST_F(GiftManagerTest, AFullBoardGetsNoGiftAndAFreshWaitWithoutTheExtra) {
    AdvertManager::SetManualRemoveAds(true);
    // Equal bounds take the chance out of the wait. A failed try then shows as 600 and a
    // successful one as 600 plus PlacedExtraWait.
    Gifts().minTime = Gifts().maxTime = 600;
    PutItems(std::vector<int>(SlotCount, 0));
    RunOutTheWait();
    EXPECT_EQ(GiftTiles(), 0);
    EXPECT_NEAR(Gifts().NextGift(), 600, 1);
    PutItems({0});
    RunOutTheWait();
    EXPECT_EQ(GiftTiles(), 1);
    EXPECT_NEAR(Gifts().NextGift(), 600 + GiftManager::PlacedExtraWait, 1);
}

TEST_F(GiftManagerTest, HurryingMakesTheNextTryComeTwentySecondsLater) {
    Gifts().HurryFirstGift();
    EXPECT_FLOAT_EQ(Gifts().NextGift(), 20);
}

TEST_F(GiftManagerTest, AmountTextsAreMinutesOfIncomeNumbersOrThemselves) {
    EXPECT_EQ(GiftManager::ParseInput("250"), CurrencyController::FormatToString(250));
    EXPECT_EQ(GiftManager::ParseInput("abc"), "abc");
    // The suffix alone is not enough: without a number before it the text comes back unchanged,
    // while "0mins" is a valid amount of zero.
    EXPECT_EQ(GiftManager::ParseInput("xmins"), "xmins");
    EXPECT_EQ(GiftManager::ParseInput("0mins"), CurrencyController::FormatToString(0));
    const BoardEarnings& earnings = *BoardEarnings::Find();
    // The rates are per second, so 60 turns them into a minute's income, other shops included,
    // before the global multiplier applies.
    const double perMinute =
        60 * (earnings.GetTotalGPS() + earnings.GoldFromOtherShops()) * earnings.GlobalIncomeMultiplier();
    EXPECT_EQ(GiftManager::ParseInput("30mins"), CurrencyController::FormatToString(30 * perMinute));
}

TEST_F(GiftManagerTest, TheAdvertOnlyFormHidesTheStandardChoice) {
    Gifts().OpenGiftMenu(true);
    ASSERT_TRUE(Gifts().giftScreen->IsOpen());
    EXPECT_FALSE(Gifts().hideAdOnly[0]->ActiveSelf());
    EXPECT_FALSE(Gifts().watchAdButton->interactable);
    const double gems = Wallet().currentGems;
    // Neither call may pay here: the standard choice is not on offer in this form, and the boost
    // has no advert to show. The gift also has to stay selected afterwards.
    Gifts().ClaimStandard();
    Gifts().ClaimBoost();
    EXPECT_DOUBLE_EQ(Wallet().currentGems, gems);
    EXPECT_NE(Gifts().SelectedGift(), nullptr);

    AdvertManager::SetManualRemoveAds(true);
    Gifts().OpenGiftMenu(false);
    EXPECT_TRUE(Gifts().hideAdOnly[0]->ActiveSelf());
    EXPECT_TRUE(Gifts().watchAdButton->interactable);
    EXPECT_NE(Gifts().standardText->text.find("3"), std::string::npos);
}

TEST_F(GiftManagerTest, EachChoiceGrantsOnceAndALateBoostGrantsNothing) {
    AdvertManager::SetManualRemoveAds(true);
    const double gems = Wallet().currentGems;
    Gifts().OpenGiftMenu(false);
    // With adverts removed the boost pays 10 at once and ends the gift, so the later ProcessBoost
    // finds none open and only logs. The standard claim on a newly opened gift then brings the
    // total to 10 + 3 = 13.
    Gifts().ClaimBoost();
    EXPECT_DOUBLE_EQ(Wallet().currentGems - gems, 10);
    Gifts().ProcessBoost();
    EXPECT_DOUBLE_EQ(Wallet().currentGems - gems, 10);
    EXPECT_TRUE(LogContains("a boosted reward arrived with no gift open"));
    Gifts().OpenGiftMenu(false);
    Gifts().ClaimStandard();
    EXPECT_DOUBLE_EQ(Wallet().currentGems - gems, 13);
}

TEST_F(GiftManagerTest, AnUnclaimedGiftIsStoredAsAnEmptyTileAndDoesNotComeBack) {
    AdvertManager::SetManualRemoveAds(true);
    PutItems({0});
    RunOutTheWait();
    ASSERT_EQ(GiftTiles(), 1);
    int gift = 0;
    while (Tile(gift).State() != TileState::Gift) ++gift;
    // "-1" is how an empty tile is stored, so the gift leaves no trace in the save. The item of
    // level 0 beside it must survive the restart.
    EXPECT_EQ(Tile(gift).GetSaveData(), "-1");
    Restart();
    StepFrames(2);
    EXPECT_EQ(GiftTiles(), 0);
    EXPECT_EQ(Levels()[0], 0);
}

TEST_F(GiftManagerTest, TheFifteenthTapOpensTheVaultBonusForAFullEnoughVault) {
    AdvertManager::SetManualRemoveAds(true);
    Vault::Instance()->AddGemsToVault(600);
    // The loop stops one tap short of FirstCountdown. Claiming each time closes the gift, so each
    // pass is a separate opening.
    for (int tap = 1; tap < VaultBonus::FirstCountdown; ++tap) {
        Gifts().OpenGiftMenu(false);
        Gifts().ClaimStandard();
        EXPECT_FALSE(VaultBonus::Instance()->screen->IsOpen()) << tap;
    }
    Gifts().OpenGiftMenu(false);
    ASSERT_TRUE(VaultBonus::Instance()->screen->IsOpen());
    // The bonus takes the gift's place, so no gift may stay selected behind it.
    EXPECT_EQ(Gifts().SelectedGift(), nullptr);
    EXPECT_EQ(VaultBonus::Instance()->afterText->text, CurrencyController::FormatToString(1200));
    // Double has to come before Claim: 600 gems become 1200, and they are in the vault afterwards.
    VaultBonus::Instance()->Double();
    VaultBonus::Instance()->Claim();
    EXPECT_EQ(Vault::Instance()->GemsInVault(), 1200);
}

TEST_F(GiftManagerTest, TheBonusCountdownIsUsedUpEvenWhenTheVaultIsTooSmall) {
    AdvertManager::SetManualRemoveAds(true);
    Vault::Instance()->AddGemsToVault(500);
    // Asking is what counts down, so the query changes state. The last call reaches the vault
    // check, fails at 500 gems, and still starts a new countdown between 12 and 24.
    for (int tap = 0; tap < VaultBonus::FirstCountdown; ++tap) EXPECT_FALSE(VaultBonus::Instance()->ShouldOfferBonus());
    EXPECT_GE(VaultBonus::Instance()->CountToNext(), 12);
    EXPECT_LE(VaultBonus::Instance()->CountToNext(), 24);
}

}  // namespace
