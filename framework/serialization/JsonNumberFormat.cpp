/*
 * Turns numbers into the dialect's text by way of Decimal, which holds sign, digits and power of
 * ten apart. For doubles, to_chars picks the digits, FromScientific splits them and
 * AppendGeneralForm chooses the notation; the two double writers differ in digit count and in the
 * added ".0". Floats become doubles first, and integers bypass Decimal. Decompose serves the
 * magnitude check on number texts.
 */
#include "framework/serialization/JsonNumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Vorn::Serialization {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
// The general form writes decimal exponents from here on in the exponent form.
constexpr int kLowestPlainExponent = -4;
constexpr int kHighestPlainExponent = 14;

template <class Number>
void AppendDecimal(std::string& out, Number value) {
    // The longest 64-bit integers take 20 characters, sign included, so to_chars has room and its
    // error code needs no test.
    char buffer[24];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, written.ptr);
}

// A finite number as d1.d2d3... × 10^exponent, without leading or trailing zeros ("0" for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    // The power of ten of the first digit: 1200 is digits "12" with exponent 3.
    long exponent = 0;
};

// Exponents beyond this are all the same to every caller: far outside the double range.
constexpr long kExponentCap = 100000;

long ReadExponent(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    long exponent = 0;
    // Capping at each step keeps the product small, so a long run of exponent digits cannot
    // overflow.
    for (char c : text) exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
    return negative ? -exponent : exponent;
}

// Takes a number text of the dialect's grammar: -?digits(.digits)?([eE][+-]?digits)?
Decimal Decompose(std::string_view text) {
    Decimal decimal;
    decimal.negative = !text.empty() && text.front() == '-';
    if (decimal.negative) text.remove_prefix(1);
    // A missing mark or point gives npos, which min turns into the length: the point then counts
    // as standing after the last digit.
    const std::size_t mark = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, mark);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    for (char c : mantissa)
        if (c != '.') decimal.digits += c;
    const std::size_t first = decimal.digits.find_first_not_of('0');
    // Zero keeps exponent 0 whatever exponent was written, so "0e999" does not compare as a huge
    // number.
    if (first == std::string::npos) {
        decimal.digits = "0";
        return decimal;
    }
    // For "0.00120e5" the point is at 1 and the first nonzero digit at 3, giving 1 - 1 - 3 = -3;
    // the written 5 makes it 2, with digits "12", which is 120.
    decimal.exponent = static_cast<long>(point) - 1 - static_cast<long>(first);
    if (mark < text.size()) decimal.exponent += ReadExponent(text.substr(mark + 1));
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    decimal.digits.erase(0, first);
    return decimal;
}

// The general form: plain digits for exponents -4 to 14, else "d.ddE+XX" with at least two
// exponent digits. Gives whether the text holds a point or an exponent.
bool AppendGeneralForm(std::string& out, const Decimal& decimal) {
    // Negative zero keeps its sign and comes out as "-0" here.
    if (decimal.negative) out += '-';
    const std::string& digits = decimal.digits;
    const long exponent = decimal.exponent;
    if (exponent < kLowestPlainExponent || exponent > kHighestPlainExponent) {
        out += digits.front();
        if (digits.size() > 1) out.append(".").append(digits, 1);
        out += exponent < 0 ? "E-" : "E+";
        if (std::labs(exponent) < 10) out += '0';
        AppendDecimal(out, std::labs(exponent));
        return true;
    }
    if (exponent < 0) {
        // Digits "12" with exponent -4 get three zeros after the point: "0.00012".
        out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        return true;
    }
    // Digits "12" with exponent 4 fill five places: "12000". With more digits than places, the
    // point goes inside, as in "12.345" for exponent 1.
    if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
        out.append(digits).append(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
        return false;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    out.append(digits, 0, whole).append(".").append(digits, whole);
    return true;
}

// Appends nothing for a finite value. The double writers call this first because FromScientific
// needs a digit and an 'e'.
bool AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
    } else {
        return false;
    }
    return true;
}

// Splits to_chars' scientific form of a finite double, "-d.ddde+XX" or "de+XX", without the
// general parse of Decompose: each double written goes through here.
Decimal FromScientific(const char* first, const char* last) {
    Decimal decimal;
    decimal.negative = *first == '-';
    if (decimal.negative) ++first;
    const char* const mark = std::find(first, last, 'e');
    decimal.digits.assign(first, 1);
    if (mark - first > 1) decimal.digits.append(first + 2, mark);
    const std::size_t kept = decimal.digits.find_last_not_of('0');
    if (kept == std::string::npos) {
        decimal.digits = "0";
        return decimal;
    }
    decimal.digits.resize(kept + 1);
    const char* exponent = mark + 1;
    // from_chars accepts a minus sign but not a plus.
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, last, decimal.exponent);
    return decimal;
}

// The decimal digits of a finite double: its shortest round-trip digits, or rounded to a count.
Decimal DigitsOf(double value, std::optional<int> significantDigits) {
    char buffer[40];
    // The precision counts digits after the point, hence one less than the significant digits.
    const auto written = significantDigits
                             ? std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific,
                                             *significantDigits - 1)
                             : std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    // Rounding comes before the notation is chosen: 999999999999999.9 at 15 digits becomes 1 with
    // exponent 15, and so "1E+15".
    return FromScientific(buffer, written.ptr);
}

}  // namespace

void AppendJsonDouble(std::string& out, double value) {
    if (AppendNonFinite(out, value)) return;
    if (!AppendGeneralForm(out, DigitsOf(value, kDoubleDigits))) out += ".0";
}

void AppendShortestDouble(std::string& out, double value) {
    if (AppendNonFinite(out, value)) return;
    AppendGeneralForm(out, DigitsOf(value, std::nullopt));
}

bool IsAtMostLargestStoredDouble(std::string_view number) {
    static const Decimal largest = [] {
        std::string text;
        AppendJsonDouble(text, std::numeric_limits<double>::max());
        return Decompose(text);
    }();
    Decimal decimal = Decompose(number);
    // Both sides are normalised, so the exponent settles most cases. At equal exponents, comparing
    // the digits as text orders them by value; the sign is ignored.
    if (decimal.exponent != largest.exponent) return decimal.exponent < largest.exponent;
    return decimal.digits <= largest.digits;
}

double FloatToStoredDouble(float value) {
    // Seven digits would turn float max into 3.402823E+38, which reads back as a smaller float.
    if (!std::isfinite(value) || value == std::numeric_limits<float>::max() ||
        value == std::numeric_limits<float>::lowest()) {
        return value;
    }
    char buffer[32];
    // 0.1f widens to about 0.100000001490116; its 7-digit text "0.1" is parsed back as the double
    // 0.1, so that is what gets written.
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, kFloatDigits);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

void AppendJsonFloat(std::string& out, float value) { AppendJsonDouble(out, FloatToStoredDouble(value)); }

void AppendJsonInteger(std::string& out, std::int64_t value) { AppendDecimal(out, value); }

void AppendJsonUnsigned(std::string& out, std::uint64_t value) { AppendDecimal(out, value); }

}  // namespace Vorn::Serialization
