/*
 * Checks the income formula per item level and the growth of the streak, both as plain functions
 * of their arguments.
 */
#include "game/board/IncomeCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A level earns twice the one before plus 5, as in 2 * 15 + 5 = 35. The second argument shifts the
// level, negative levels earn 0, and a huge level overflows to infinity.
TEST(IncomeCurveTest, BaseIncomeDoublesPlusAConstantPerLevel) {
    const double expected[] = {5, 15, 35, 75, 155, 315, 635, 1275};
    for (int level = 0; level < 8; ++level)
        EXPECT_DOUBLE_EQ(IncomeCurve::MoneyEarnedAtLevel(level, 0), expected[level]);
    EXPECT_DOUBLE_EQ(IncomeCurve::MoneyEarnedAtLevel(0, 5), 315);
    EXPECT_DOUBLE_EQ(IncomeCurve::MoneyEarnedAtLevel(-1, 0), 0);
    EXPECT_DOUBLE_EQ(IncomeCurve::MoneyEarnedAtLevel(-5, 0), 0);
    EXPECT_TRUE(std::isinf(IncomeCurve::MoneyEarnedAtLevel(5000, 0)));
}

// The first step goes from 1 to 2; later ones add 2 until 10 holds.
TEST(IncomeCurveTest, StreakGrowsByTwoUpToTen) {
    float streak = 1;
    for (float expected : {2.f, 4.f, 6.f, 8.f, 10.f, 10.f}) {
        streak = IncomeCurve::NextStreak(streak);
        EXPECT_FLOAT_EQ(streak, expected);
    }
}

}  // namespace
