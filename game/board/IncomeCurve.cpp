#include "game/board/IncomeCurve.h"

#include <algorithm>

double IncomeCurve::MoneyEarnedAtLevel(int level, int incomeStart) {
    const long long n = static_cast<long long>(level) + incomeStart + 2;
    if (n <= 1) return 0;
    // Doubling step by step keeps the curve's own rounding and saturates at infinity.
    double x = 0;
    for (long long i = 0; i < n - 1 && x < 1e308; ++i) x = std::max((x + 1) * 2, 1.0);
    return 2.5 * x;
}

float IncomeCurve::NextStreak(float current) {
    if (current <= 1) return 2;
    return current < 10 ? current + 2 : current;
}
