/*
 * Drives a BoardIncome on its own, with no scene, and checks the numbers it gives back.
 * Multipliers are set or passed in and read as products; payments gathered by Consolidate enter
 * the average once CloseSecond ends their second; pop-offs wait in a queue until they are taken or
 * cleared. Each test builds its own object, so no state passes between tests.
 */
#include "game/board/BoardIncome.h"

#include <gtest/gtest.h>

#include "game/board/IncomeCurve.h"

namespace {

TEST(BoardIncomeTest, TheMultipliersChain) {
    struct Case {
        int globalRise;
        float forge, boost, event;
        double soul, global, total;
    };
    // In the last row the global multiplier is 2 (rise) * 1.5 (soul) * 2 (event) = 6, and the
    // total is 6 * 1.5 (forge) * 2 (boost) = 18.
    const Case cases[] = {
        {0, 1, 1, 1, 1, 1, 1},
        {3, 1, 1, 1, 2, 6, 6},     // the first rise replaces the 1
        {0, 0.5f, 1, 1, 1, 1, 1},  // the forge's multiplier is never below 1
        {2, 1.5f, 2, 2, 1.5, 6, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        BoardIncome income;
        if (c.globalRise > 0) income.IncreaseGlobalMult(c.globalRise);
        income.SetIncomeMultiplier(c.forge);
        income.SetBoost(c.boost);
        EXPECT_DOUBLE_EQ(income.GlobalMultiplier(c.soul, c.event), c.global);
        EXPECT_DOUBLE_EQ(income.Multiplier(c.soul, c.event), c.total);
    }
}

TEST(BoardIncomeTest, GlobalMultRisesAndLoadsFromItsStoredValue) {
    BoardIncome income;
    income.IncreaseGlobalMult(2);
    income.IncreaseGlobalMult(3);
    EXPECT_EQ(income.GlobalMult(), 5);
    // Stored values below 1 load as 1, so a zero or negative value cannot wipe out or invert the
    // income.
    const int stored[][2] = {{-4, 1}, {0, 1}, {1, 1}, {2, 2}, {7, 7}};
    for (const auto& [value, loaded] : stored) {
        income.LoadGlobalMult(value);
        EXPECT_EQ(income.GlobalMult(), loaded) << value;
    }
}

TEST(BoardIncomeTest, TheAverageIsOfTheLastTenSeconds) {
    BoardIncome income;
    EXPECT_EQ(income.Average(), 0);
    for (int second = 1; second <= 12; ++second) {
        income.Consolidate(second);
        income.Consolidate(second);
        EXPECT_TRUE(income.CloseSecond());
        EXPECT_EQ(income.LastConsolidated(), 2.0 * second);
    }
    EXPECT_DOUBLE_EQ(income.Average(), 2 * 7.5);  // seconds 3 to 12
    // Nothing was consolidated since the last close, hence false. The empty second still pushes
    // second 3 out of the window: 2 * (4 + ... + 12) / 10 = 144 / 10.
    EXPECT_FALSE(income.CloseSecond());
    EXPECT_DOUBLE_EQ(income.Average(), 14.4);  // seconds 4 to 12 and an empty one
    income.ClearHistory();
    EXPECT_EQ(income.Average(), 0);
}

TEST(BoardIncomeTest, QueuedPopoffsAreTakenOnceInTheirOrder) {
    BoardIncome income;
    income.AddPopoff(nullptr, 5, 1);
    income.AddPopoff(nullptr, 7, 2);
    EXPECT_EQ(income.QueuedPopoffCount(), 2u);
    const auto taken = income.TakePopoffs();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].amount, 5);
    EXPECT_EQ(taken[1].multiplier, 2);
    EXPECT_EQ(income.QueuedPopoffCount(), 0u);
    income.AddPopoff(nullptr, 1, 1);
    income.ClearPopoffs();
    EXPECT_TRUE(income.TakePopoffs().empty());
}

TEST(BoardIncomeTest, LevelsEarnFromTheShopsIncomeStart) {
    BoardIncome income;
    income.SetIncomeStart(3);
    for (int level : {0, 1, 5})
        EXPECT_DOUBLE_EQ(income.MoneyEarnedAtLevel(level), IncomeCurve::MoneyEarnedAtLevel(level, 3)) << level;
}

}  // namespace
