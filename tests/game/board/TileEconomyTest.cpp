/*
 * Checks when a tile pays and how much. Tick gathers time and reports when a payment is due, and
 * Pay works out the amount from the income, the shares, the board multiplier and a random draw
 * handed in by the test.
 */
#include "game/board/TileEconomy.h"

#include <gtest/gtest.h>

namespace {

TEST(TileEconomyTest, PaysOncePerSecondKeepingTheExcess) {
    TileEconomy economy;
    EXPECT_FALSE(economy.Tick(0.5f));
    // Exactly 1 second is not yet enough. The next tick makes 1.25, pays and keeps 0.25; 0.75 more
    // is again exactly 1, and 0.125 tips it over.
    EXPECT_FALSE(economy.Tick(0.5f));
    EXPECT_TRUE(economy.Tick(0.25f));
    EXPECT_FALSE(economy.Tick(0.75f));
    EXPECT_TRUE(economy.Tick(0.125f));
}

TEST(TileEconomyTest, APaymentTakesTheMultipliersAndTheStreak) {
    struct Step {
        float draw;
        double amount;
        float streak;
    };
    // Income 10, board multiplier 2, runes adding 50 % income and 50 % double chance.
    const Step steps[] = {{0.9f, 30, 1}, {0.1f, 60, 2}, {0.2f, 120, 4}, {0.7f, 30, 1}};
    TileEconomy economy;
    economy.SetIncome(10);
    economy.SetShares({1.5f, 1, 0.5f});
    EXPECT_FLOAT_EQ(economy.TotalMult(), 2);
    // A negative value stands for no payment yet.
    EXPECT_LT(economy.LastIncome(), 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.amount);
        EXPECT_DOUBLE_EQ(economy.Pay(2, step.draw), step.amount);
        EXPECT_FLOAT_EQ(economy.Streak(), step.streak);
        EXPECT_DOUBLE_EQ(economy.LastIncome(), step.amount);
    }
    economy.ForgetLastIncome();
    EXPECT_LT(economy.LastIncome(), 0);
}

}  // namespace
