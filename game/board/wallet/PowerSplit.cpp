/*
 * Counts steps by comparing the amount with a table of powers of ten, then divides once by the
 * power reached.
 */
#include "game/board/wallet/PowerSplit.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int kLargestPower = std::numeric_limits<double>::max_exponent10;

// The double nearest 10^exponent, as reading "1e<exponent>" gives it; infinity past the range.
double PowerOfTen(int exponent) {
    // Built once, on the first call. Parsing the text gives the nearest double, which std::pow
    // does not promise.
    static const std::array<double, kLargestPower + 1> powers = [] {
        std::array<double, kLargestPower + 1> table{};
        for (int i = 0; i <= kLargestPower; ++i) {
            const std::string text = "1e" + std::to_string(i);
            std::from_chars(text.data(), text.data() + text.size(), table[i]);
        }
        return table;
    }();
    return exponent <= kLargestPower ? powers[exponent] : std::numeric_limits<double>::infinity();
}

}  // namespace

PowerSplit PowerSplit::Of(double value, int digitsPerStep, int maxSteps) {
    int steps = 0;
    while (steps < maxSteps && value >= PowerOfTen(digitsPerStep * (steps + 1))) ++steps;
    const double divisor = PowerOfTen(digitsPerStep * steps);
    // An infinite amount can climb past 1e308, where infinity divided by infinity would give NaN,
    // so the amount itself is kept.
    return {std::isfinite(divisor) ? value / divisor : value, steps};
}
