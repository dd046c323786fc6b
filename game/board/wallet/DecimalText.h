#pragma once
// Decimal texts of doubles as the wallet shows them. A value is first taken to 15 significant
// digits, so 1.2345 rounds as the 1.2345 the player reads rather than the binary value just
// below it; then it is rounded half away from zero. Values that are not numbers or infinite
// read "NaN", "Infinity" and "-Infinity".

#include <string>
#include <string_view>

class DecimalText {
public:
    DecimalText() = delete;

    // Exactly `decimals` decimals; the whole part grouped by threes when a group separator is given.
    static std::string Fixed(double value, int decimals, std::string_view decimalSeparator,
                             std::string_view groupSeparator = {});
    // Up to `decimals` decimals: trailing zeros and a bare separator are dropped.
    static std::string UpTo(double value, int decimals, std::string_view decimalSeparator);
    // One digit, `decimals` decimals and a signed exponent of at least three digits: 1.00e+249.
    static std::string Exponential(double value, int decimals, std::string_view decimalSeparator);
    // The plain text of a number: up to 15 significant digits, an exponent ("1E+20") from 10^15.
    static std::string General(double value, std::string_view decimalSeparator);
};
