/*
 * Turns a double into decimal digits and does the rounding on those digits as text. Significant
 * prints 15 digits, KeepDigits shortens them and carries, and the public forms lay out the result
 * with the caller's separators. Values that are not finite have to be turned away before
 * Significant, which expects a printed exponent.
 */
#include "game/board/wallet/DecimalText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSignificantDigits = 15;

// value = digits[0].digits[1..] x 10^exponent; digits has no sign.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    char At(int power) const {
        // Powers outside the stored digits read as 0, which supplies the zeros in front of the 5
        // in 0.05 as well as those ending a number longer than 15 digits.
        int index = exponent - power;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

Digits Significant(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
    std::string text = buffer;
    std::size_t e = text.find('e');
    Digits result;
    result.negative = std::signbit(value);
    result.digits = text.substr(0, 1) + text.substr(2, e - 2);
    result.exponent = std::atoi(text.c_str() + e + 1);
    return result;
}

// Keeps `count` leading digits, rounding half away from zero on the next one.
void KeepDigits(Digits& number, int count) {
    if (count >= static_cast<int>(number.digits.size())) return;
    // The first digit lies more than one place below the last place kept, so the value rounds to
    // zero: 0.04 without decimals has exponent -2 and count -1.
    if (count < 0) {
        number.digits = "0";
        return;
    }
    // With count 0 the first digit alone decides: 0.5 without decimals loses its digits, still has
    // up set and becomes 1, while 0.4 ends as 0.
    bool up = number.digits[count] >= '5';
    number.digits.resize(count);
    for (int i = count - 1; up && i >= 0; --i) {
        up = number.digits[i] == '9';
        number.digits[i] = up ? '0' : static_cast<char>(number.digits[i] + 1);
    }
    // The carry ran past the first digit: 9.996 to two decimals keeps 999, which turns into 000
    // and then 1000 with exponent 1, so Fixed shows 10.00.
    if (up) {
        number.digits.insert(number.digits.begin(), '1');
        ++number.exponent;
    }
    if (number.digits.empty()) number.digits = "0";
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string Grouped(const std::string& whole, std::string_view groupSeparator) {
    if (groupSeparator.empty()) return whole;
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += groupSeparator;
        grouped += whole[i];
    }
    return grouped;
}

// Fixed asks for the sign after rounding, so -0.4 without decimals reads 0 and not -0.
std::string Sign(const Digits& number) { return number.negative && !number.IsZero() ? "-" : ""; }

}  // namespace

std::string DecimalText::Fixed(double value, int decimals, std::string_view decimalSeparator,
                               std::string_view groupSeparator) {
    if (!std::isfinite(value)) return NonFinite(value);
    Digits number = Significant(value);
    // Keeps the exponent + 1 digits before the point plus the decimals: 1234.56 with one decimal
    // has exponent 3 and keeps five digits, giving 1234.6.
    KeepDigits(number, number.exponent + 1 + decimals);

    std::string whole;
    for (int power = std::max(number.exponent, 0); power >= 0; --power) whole += number.At(power);
    std::string text = Sign(number) + Grouped(whole, groupSeparator);
    if (decimals > 0) {
        text += decimalSeparator;
        for (int power = -1; power >= -decimals; --power) text += number.At(power);
    }
    return text;
}

std::string DecimalText::UpTo(double value, int decimals, std::string_view decimalSeparator) {
    std::string text = Fixed(value, decimals, decimalSeparator);
    // Without decimals the trailing zeros belong to the whole number, and stripping them would
    // turn 100 into 1.
    if (!std::isfinite(value) || decimals == 0) return text;
    while (text.back() == '0') text.pop_back();
    if (text.ends_with(decimalSeparator)) text.resize(text.size() - decimalSeparator.size());
    return text;
}

std::string DecimalText::Exponential(double value, int decimals, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return NonFinite(value);
    Digits number = Significant(value);
    KeepDigits(number, 1 + decimals);
    if (number.IsZero()) number.exponent = 0;

    std::string text = Sign(number) + number.digits.substr(0, 1);
    if (decimals > 0) text += std::string(decimalSeparator) + number.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%03d", number.exponent < 0 ? '-' : '+', std::abs(number.exponent));
    return text + exponent;
}

std::string DecimalText::General(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return NonFinite(value);
    Digits number = Significant(value);
    // The exponent is the one after rounding to 15 digits, so 999999999999999.9 already counts as
    // 10^15 and reads 1E+15.
    if (number.exponent >= kSignificantDigits || number.exponent < -5) {
        std::string mantissa = number.digits.substr(0, 1);
        std::string fraction = number.digits.substr(1);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        if (!fraction.empty()) mantissa += std::string(decimalSeparator) + fraction;
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", number.exponent < 0 ? '-' : '+', std::abs(number.exponent));
        return Sign(number) + mantissa + exponent;
    }
    // Asks for just enough decimals to keep all 15 digits, so nothing is rounded away: 1234.5 has
    // exponent 3 and asks for 11.
    return UpTo(value, kSignificantDigits - 1 - number.exponent, decimalSeparator);
}
