/*
 * Runs one table of numbers through the wallet's three ways of writing an amount, once with a
 * decimal point and once with a decimal comma. Each row states the text expected under both
 * cultures, so a change in rounding or in a limit shows up as a single failing row. Further tests
 * cover the option that picks the form and the list of suffixes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/locale/NumberCulture.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/NumberStyle.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Form { Suffix, Scientific, ScientificAlt };

// One number in one form. The two texts of a row differ in their separators alone, as the digits
// must not depend on the culture.
struct Case {
    Form form;
    double value;
    const char* point;  // device separators "." and ","
    const char* comma;  // device separators "," and "."
};

std::string Show(Form form, double value) {
    switch (form) {
        case Form::Suffix:
            // Divides by 1000 until the value fits, writes up to three decimals, then cuts to four
            // characters and drops a separator left at the end: 12345 becomes 12.345 and then
            // 12.3k, while 123456 becomes 123.456, then "123." and at last 123k.
            return CurrencyController::CurrencyToString(value);
        case Form::Scientific:
            // The exponent is settled before the mantissa is rounded, so 99999 shows as 10.00e4
            // and not as 1.00e5. Amounts from 1000 up to 10000 are whole numbers with a thousands
            // separator.
            return CurrencyController::GetScientificFormat(value);
        case Form::ScientificAlt:
            // Keeps whole numbers below a million. The limit is tested on the unrounded value:
            // 999999.5 prints as 1000000, while 1000000 itself prints as 1.00E+6.
            return CurrencyController::GetScientificFormatAlt(value);
    }
    // Reached only by a value that is none of the three forms.
    return {};
}

const char* Name(Form form) {
    switch (form) {
        case Form::Suffix:
            return "suffix";
        case Form::Scientific:
            return "scientific";
        case Form::ScientificAlt:
            return "scientific alt";
    }
    return "";
}

class CurrencyFormattingTest : public ::testing::Test {
protected:
    // Set takes the decimal separator first and the thousands separator second.
    void UseCulture(bool comma) {
        if (comma)
            engine::NumberCulture::Set(",", ".");
        else
            engine::NumberCulture::Set(".", ",");
    }

    engine::Runtime runtime;
};

constexpr Form S = Form::Suffix;
constexpr Form E = Form::Scientific;
constexpr Form A = Form::ScientificAlt;

TEST_F(CurrencyFormattingTest, NumberTexts) {
    // Rows cluster around the limits, where a small change in the method alters the text. The
    // suffixes end with BZ at 1e246, so 1e249 goes over to an exponent, while the nearest double
    // below it still shows as 1000BZ. Negative amounts get no suffix in the suffix form and stay
    // whole numbers.
    const Case cases[] = {
        // ---- Suffix form
        {S, 0, "0", "0"},
        {S, 999, "999", "999"},
        {S, 999.5, "1000", "1000"},  // "0" rounds half away from zero
        {S, 1000, "1k", "1k"},
        {S, 12345, "12.3k", "12,3k"},
        {S, 123456, "123k", "123k"},
        {S, 1234567, "1.23m", "1,23m"},
        {S, 999999, "999k", "999k"},
        {S, 999999.9, "1000k", "1000k"},  // "0.###" rounds before the cut to four characters
        {S, 1500, "1.5k", "1,5k"},
        {S, 1001, "1.00k", "1,00k"},  // the cut keeps "1.00" of "1.001"
        {S, 1125, "1.12k", "1,12k"},  // the cut of "1.125" does not round
        {S, 4.56e15, "4.56A", "4,56A"},
        {S, 1e9, "1b", "1b"},
        {S, 1e12, "1t", "1t"},
        {S, 1e15, "1A", "1A"},
        {S, 1e33, "1G", "1G"},  // ten divisions by 1000 would leave 999.99...
        {S, 1e93, "1AA", "1AA"},
        {S, 2.5e96, "2.5AB", "2,5AB"},
        {S, 1e171, "1BA", "1BA"},
        {S, 1e210, "1BN", "1BN"},
        {S, 1e246, "1BZ", "1BZ"},
        {S, 9.99e248, "999BZ", "999BZ"},
        {S, std::nextafter(1e249, 0.0), "1000BZ", "1000BZ"},
        // ---- Suffix form past the table
        {S, 1e249, "1.00e+249", "1,00e+249"},
        {S, 1.2345e300, "1.23e+300", "1,23e+300"},
        {S, std::numeric_limits<double>::max(), "1.80e+308", "1,80e+308"},
        // ---- Suffix form below 1000 and negative
        {S, -0.4, "0", "0"},
        {S, -2.5, "-3", "-3"},
        {S, -1234567.5, "-1234568", "-1234568"},
        // ---- Scientific form
        {E, 0, "0", "0"},
        {E, 2.5, "2", "2"},  // halves to the even neighbour below 1000
        {E, 3.5, "4", "4"},
        {E, 999.4, "999", "999"},
        {E, -0.4, "0", "0"},
        {E, -1e20, "-1E+20", "-1E+20"},
        {E, 1000, "1,000", "1.000"},
        {E, 1000.5, "1,001", "1.001"},  // the thousands form rounds half away from zero
        {E, 9999.4, "9,999", "9.999"},
        {E, 9999.6, "10,000", "10.000"},
        {E, 10000, "1.00e4", "1,00e4"},
        {E, 11250, "1.13e4", "1,13e4"},  // a tie in the mantissa rounds away from zero
        {E, 12345, "1.23e4", "1,23e4"},
        {E, 99999, "10.00e4", "10,00e4"},
        {E, 5e20, "5.00e20", "5,00e20"},
        {E, 1e72, "1.00e72", "1,00e72"},  // 72 divisions by 10 would leave 9.99...
        {E, std::numeric_limits<double>::max(), "1.80e308", "1,80e308"},
        // ---- The other scientific form
        {A, 999999.5, "1000000", "1000000"},
        {A, 1000000, "1.00E+6", "1,00E+6"},
        {A, 2.345e12, "2.35E+12", "2,35E+12"},
        // ---- NaN and infinities
        {S, kInf, "Infinity", "Infinity"},
        {S, -kInf, "-Infinity", "-Infinity"},
        {S, kNaN, "NaN", "NaN"},
        {E, kInf, "Infinitye500", "Infinitye500"},  // the count stops at 500
        {E, -kInf, "-Infinity", "-Infinity"},
        {E, kNaN, "NaN", "NaN"},
        {A, kInf, "InfinityE+500", "InfinityE+500"},
        {A, kNaN, "NaN", "NaN"},
    };
    // The culture has to be set before the rows run, because the separators are taken from it when
    // a text is made.
    for (bool comma : {false, true}) {
        UseCulture(comma);
        for (const Case& c : cases)
            EXPECT_EQ(Show(c.form, c.value), comma ? c.comma : c.point) << Name(c.form) << " " << c.value;
    }
}

TEST_F(CurrencyFormattingTest, FormatToStringFollowsTheScientificOption) {
    UseCulture(false);
    EXPECT_EQ(CurrencyController::FormatToString(12345), "12.3k");
    // Scientific() gives access to the option itself, so the assignment already counts for the
    // next call and 12345 changes from 12.3k to 1.23e4.
    NumberStyle::Scientific() = true;
    EXPECT_EQ(CurrencyController::FormatToString(12345), "1.23e4");
}

TEST_F(CurrencyFormattingTest, SuffixTable) {
    // The index is the number of divisions by 1000. Index 0 is empty for amounts below 1000, 1 to
    // 4 are k, m, b and t, 5 to 30 are A to Z, 31 to 56 are AA to AZ and 57 to 82 are BA to BZ.
    // 1e171 needs 57 divisions and so ends in BA.
    const auto& suffix = CurrencyController::Suffixes();
    EXPECT_EQ(suffix[0], "");
    EXPECT_EQ(suffix[4], "t");
    EXPECT_EQ(suffix[5], "A");
    EXPECT_EQ(suffix[30], "Z");
    EXPECT_EQ(suffix[31], "AA");
    EXPECT_EQ(suffix[56], "AZ");
    EXPECT_EQ(suffix[57], "BA");
    EXPECT_EQ(suffix[82], "BZ");
}

}  // namespace
