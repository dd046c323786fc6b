/*
 * Checks how amounts turn into text: a short form with letter suffixes, two scientific forms, and
 * the switch that picks between them. Two of the tests walk a table of values twice, first with
 * "." for decimals and then with ",", so a row holds one input and two expected strings. The
 * separators are set through a static call and have to be in place before a formatter runs. The
 * rows sit mainly at the borders where rounding, cutting or the choice of form changes the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/locale/NumberCulture.h"
#include "game/board/CurrencyController.h"
#include "game/board/MergeManager.h"

namespace {

// Serves as an input of its own and as the direction in which nextafter looks for the next larger
// double.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
    double value;
    const char* point;  // device separators "." and ","
    const char* comma;  // device separators "," and "."
};

class CurrencyFormattingTest : public ::testing::Test {
protected:
    void UseCulture(bool comma) {
        if (comma)
            engine::NumberCulture::Set(",", ".");
        else
            engine::NumberCulture::Set(".", ",");
    }

    // A fresh runtime is built for each test, before its body sets the separators.
    engine::Runtime runtime;
};

// From 1000 up, the value is divided by the largest fitting power of 1000, rounded to three
// decimals and cut to four characters. So 12345 gives "12.345", then "12.3" and "12.3k", while
// 123456 gives "123." and loses the bare separator. Negative amounts get no suffix, however large:
// they are rounded to a whole number. Past the last suffix the text changes to an exponent.
TEST_F(CurrencyFormattingTest, SuffixForm) {
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {999.5, "1000", "1000"},  // "0" rounds half away from zero
        {1000, "1k", "1k"},
        {12345, "12.3k", "12,3k"},
        {123456, "123k", "123k"},
        {1234567, "1.23m", "1,23m"},
        {999999, "999k", "999k"},
        {999999.9, "1000k", "1000k"},  // "0.###" rounds before the cut to four characters
        {1500, "1.5k", "1,5k"},
        {1001, "1.00k", "1,00k"},  // the cut keeps "1.00" of "1.001"
        {4.56e15, "4.56A", "4,56A"},
        {1e9, "1b", "1b"},
        {1e12, "1t", "1t"},
        {1e15, "1A", "1A"},
        {1e93, "1AA", "1AA"},
        {2.5e96, "2.5AB", "2,5AB"},
        {1e171, "1BA", "1BA"},
        {1e246, "1BZ", "1BZ"},
        {1e249, "1000BZ", "1000BZ"},  // the double nearest 10^249 lies just below it
        {std::nextafter(1e249, kInf), "1.00e+249", "1,00e+249"},
        {1.2345e300, "1.23e+300", "1,23e+300"},
        {std::numeric_limits<double>::max(), "1.80e+308", "1,80e+308"},
        {-0.4, "0", "0"},
        {-2.5, "-3", "-3"},
        {-1234567.5, "-1234568", "-1234568"},
        {kInf, "Infinity", "Infinity"},
        {-kInf, "-Infinity", "-Infinity"},
        {kNaN, "NaN", "NaN"},
    };
    for (bool comma : {false, true}) {
        UseCulture(comma);
        for (const Case& c : cases)
            EXPECT_EQ(CurrencyController::CurrencyToString(c.value), comma ? c.comma : c.point) << c.value;
    }
}

// The unrounded value picks the form: a whole number below 1000, grouped thousands below 10000,
// then a mantissa with an exponent. That is why 9999.6 still reads "10,000", and why 99999 has
// mantissa 9.9999 rounded to "10.00" with the exponent left at 4. Negative amounts and NaN take
// the whole-number form.
TEST_F(CurrencyFormattingTest, ScientificForm) {
    const Case cases[] = {
        {0, "0", "0"},
        {2.5, "2", "2"},  // halves to the even neighbour below 1000
        {3.5, "4", "4"},
        {999.4, "999", "999"},
        {-0.4, "0", "0"},
        {-1e20, "-1E+20", "-1E+20"},
        {1000, "1,000", "1.000"},
        {1000.5, "1,001", "1.001"},  // the thousands form rounds half away from zero
        {9999.4, "9,999", "9.999"},
        {9999.6, "10,000", "10.000"},
        {10000, "1.00e4", "1,00e4"},
        {11250, "1.13e4", "1,13e4"},  // a tie in the mantissa rounds away from zero
        {12345, "1.23e4", "1,23e4"},
        {99999, "10.00e4", "10,00e4"},
        {5e20, "5.00e20", "5,00e20"},
        {std::numeric_limits<double>::max(), "1.80e308", "1,80e308"},
        {kInf, "Infinitye500", "Infinitye500"},  // the count stops at 500
        {-kInf, "-Infinity", "-Infinity"},
        {kNaN, "NaN", "NaN"},
    };
    for (bool comma : {false, true}) {
        UseCulture(comma);
        for (const Case& c : cases)
            EXPECT_EQ(CurrencyController::GetScientificFormat(c.value), comma ? c.comma : c.point) << c.value;
    }
}

TEST_F(CurrencyFormattingTest, AlternativeScientificForm) {
    UseCulture(false);
    // The limit of a million is compared before rounding, so 999999.5 stays a plain number
    // although it prints as "1000000".
    EXPECT_EQ(CurrencyController::GetScientificFormatAlt(999999.5), "1000000");
    EXPECT_EQ(CurrencyController::GetScientificFormatAlt(1000000), "1.00E+6");
    EXPECT_EQ(CurrencyController::GetScientificFormatAlt(2.345e12), "2.35E+12");
}

TEST_F(CurrencyFormattingTest, FormatToStringFollowsTheScientificOption) {
    UseCulture(false);
    EXPECT_EQ(CurrencyController::FormatToString(12345), "12.3k");
    // The option is reached through a reference and read at the time of the call, so the same
    // amount changes form at once.
    MergeManager::useScientific() = true;
    EXPECT_EQ(CurrencyController::FormatToString(12345), "1.23e4");
}

// The index is the power of 1000: entry 4 stands for 1e12 and entry 5 for 1e15. Single letters
// fill 5 to 30, and pairs follow in runs of 26, so "AA" is at 5 + 26 = 31, "BA" at 31 + 26 = 57
// and "BZ" at 57 + 25 = 82.
TEST_F(CurrencyFormattingTest, SuffixTable) {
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
