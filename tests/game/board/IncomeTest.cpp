// Income on the game scene: the multiplier chain, the tiles' payments, the ten-second average,
// the other shops' income and the pop-off styles.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/general/ObjectFinder.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/MultPopoff.h"
#include "game/board/Popoff.h"
#include "game/board/Pulsar.h"
#include "game/board/wallet/CurrencyController.h"
#include "support/game/board/BoardPlayTest.h"

namespace {

using testing_support::BoardPlayTest;

class IncomeTest : public BoardPlayTest {
protected:
    // With the forge paused and the board emptied, income comes just from what a test puts in
    // place. A spawned item would spoil the exact gold amounts compared below.
    IncomeTest() {
        Board().PauseSpawn(true);
        PutItems({});
        Step();
    }

    double Gold() const { return Wallet().currentGold; }
};

// The global part is 1.5 * 3 * 2 = 9, and the income multiplier of 1.5 and the doubling boost
// bring it to 27. With the boost off and the multiplier at 0.5 the result is 9, not 4.5, because a
// multiplier below 1 counts as 1.
TEST_F(IncomeTest, EveryMultiplierActsOnTheIncome) {
    Wallet().soulMultiplier = 1.5;
    Board().IncreaseGlobalMult(3);
    Board().EventMultiplier = 2;
    Board().SetIncomeMultiplier(1.5f);
    Board().ActivateX2Boost();
    EXPECT_DOUBLE_EQ(Board().GlobalIncomeMultiplier(), 9);
    EXPECT_DOUBLE_EQ(Board().IncomeMultiplier(), 27);
    Board().DeactivateX2Boost();
    Board().SetIncomeMultiplier(0.5f);
    EXPECT_DOUBLE_EQ(Board().IncomeMultiplier(), 9);
}

// The first reward of 2 gives 2 rather than 1 + 2 = 3, since it takes the place of the starting
// value.
TEST_F(IncomeTest, AGlobalRewardReplacesTheFirstMultiplierAndAddsToLaterOnes) {
    Board().IncreaseGlobalMult(2);
    EXPECT_DOUBLE_EQ(Board().GlobalIncomeMultiplier(), 2);
    Board().IncreaseGlobalMult(2);
    EXPECT_DOUBLE_EQ(Board().GlobalIncomeMultiplier(), 4);
}

TEST_F(IncomeTest, ALevelZeroItemPaysFiveGoldASecondWithTheMultipliersOnTop) {
    PutItems({0});
    const double before = Gold();
    // The extra hundredth carries the clock just past the tile's first payment. The next second
    // then pays 5 * 3 = 15, which makes 20 since the start.
    AdvanceSeconds(1.01);
    EXPECT_DOUBLE_EQ(Gold() - before, 5);
    Board().IncreaseGlobalMult(3);
    AdvanceSeconds(1);
    EXPECT_DOUBLE_EQ(Gold() - before, 20);
}

TEST_F(IncomeTest, TheDisplayShowsTheAverageOfTheLastTenSeconds) {
    // Fills the ten-second window with equal amounts, so the later 210 pushes out one 100: (9 *
    // 100 + 210) / 10 = 111.
    for (int second = 0; second < 10; ++second) {
        Board().ConsolidateIncome(100);
        AdvanceSeconds(1);
    }
    Board().ConsolidateIncome(210);
    AdvanceSeconds(1);
    EXPECT_DOUBLE_EQ(Board().AverageIncome(), 111);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and text after the number is free to vary.
    EXPECT_EQ(Board().incomeDisplay->displayText->text.rfind("111", 0), 0u);
    EXPECT_DOUBLE_EQ(Board().GetLastConsolidatedIncome(), 210);
}

TEST_F(IncomeTest, OtherShopsEarnTheirStoredIncomeEverySecond) {
    Board().goldFromOtherShops = 150;
    Board().IncreaseGlobalMult(2);
    const double before = Gold();
    // The board is empty, so the gain is the stored income alone: 150 * 2 * 3 = 900.
    AdvanceSeconds(3);
    EXPECT_DOUBLE_EQ(Gold() - before, 900);
}

TEST_F(IncomeTest, HoursOfIncomeCountEveryShopAndTheGlobalMultipliers) {
    PutItems({0, 1});
    Board().goldFromOtherShops = 30;
    Board().IncreaseGlobalMult(2);
    const double before = Gold();
    // The gold arrives within the call, without a frame. Items of level 0 and 1 earn 5 and 15, so
    // an hour brings 2 * 50 * 3600 = 360000.
    Board().AddHoursOfIncome(1);
    EXPECT_DOUBLE_EQ(Gold() - before, 2 * (5 + 15 + 30) * 3600.0);
    EXPECT_DOUBLE_EQ(Board().GetTotalEarnings(10), 2 * 50 * 10.0);
}

// The floating texts of this kind that show a payment.
template <class FloatingText>
int Showing() {
    // Inactive objects and those with empty text are left out, so the count covers what a player
    // could read.
    int shown = 0;
    for (const FloatingText* popoff : ObjectFinder::FindAllObjectsOfType<FloatingText>())
        shown += popoff->GetGameObject()->ActiveSelf() && !popoff->popoffText->text.empty() ? 1 : 0;
    return shown;
}

int PopoffsShown() { return Showing<Popoff>(); }

// Two tiles pay once each in the first second and again in the second.
TEST_F(IncomeTest, IndividualPopoffsShowAsEachTilePays) {
    Board().SetIncomeStyle(PopoffStyle::Individual);
    PutItems({0, 2});
    AdvanceSeconds(1.1);
    EXPECT_EQ(PopoffsShown(), 2);
    // In this style payments bypass the queue, so nothing is left waiting.
    EXPECT_TRUE(Board().QueuedPopoffCount() == 0);
}

TEST_F(IncomeTest, SyncedPopoffsWaitForTheSecondsTick) {
    Board().SetIncomeStyle(PopoffStyle::Synced);
    PutItems({0, 2});
    AdvanceSeconds(1.1);
    const int shownByTheTick = PopoffsShown();
    // A tile may pay just before or just after the tick in the same second. Its text is then
    // either shown or still queued, so the sum is tested and not one of its parts.
    EXPECT_EQ(shownByTheTick + static_cast<int>(Board().QueuedPopoffCount()), 2);
    AdvanceSeconds(1);
    EXPECT_GE(PopoffsShown(), 2);
    EXPECT_EQ(Board().incomeStyleText->text, "Synced");
}

TEST_F(IncomeTest, NoPopoffsShowWithTheStyleOff) {
    Board().SetIncomeStyle(PopoffStyle::Off);
    PutItems({0, 2});
    AdvanceSeconds(3);
    EXPECT_EQ(PopoffsShown(), 0);
    // The queue must stay empty too, or payments would pile up unseen while the style is off.
    EXPECT_TRUE(Board().QueuedPopoffCount() == 0);
}

// With the option off the gold still carries every multiplier; what shows is the base income.
TEST_F(IncomeTest, WithoutModifiedPopoffsTheBaseIncomeShows) {
    Board().SetShowModifiedPopoff(false);
    Board().IncreaseGlobalMult(4);
    PutItems({1});
    const double before = Gold();
    AdvanceSeconds(1.01);
    // A level 1 item earns 15, and 15 * 4 = 60 reaches the wallet.
    EXPECT_DOUBLE_EQ(Gold() - before, 60);
    // Another second closes the running total, which then holds the base 15 and not 60.
    AdvanceSeconds(1);
    EXPECT_DOUBLE_EQ(Board().GetLastConsolidatedIncome(), 15);
    EXPECT_EQ(Showing<MultPopoff>(), 0);
}

}  // namespace
