#pragma once
// The arithmetic of a tile's income: the base income of an item level and the double-chance
// streak.

class IncomeCurve {
public:
    IncomeCurve() = delete;

    // 2.5 x (2^n - 2) with n = level + incomeStart + 2; 0 when n is 1 or less.
    static double MoneyEarnedAtLevel(int level, int incomeStart);

    // The streak after a double-chance hit: 2 from 1 or less, then +2 up to 10.
    static float NextStreak(float current);
};
