/*
 * Checks the conversion between doubles and their stored text: a written value must read back as
 * the same double, in one fixed notation. Reading is wider than writing, as it also takes a
 * decimal comma and either case of the exponent letter. Text it refuses comes back as an empty
 * optional.
 */
#include "game/board/wallet/RecordAmount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RecordAmountTest, WritesThePointAndReadsBack) {
    for (double value : {0.0, 50.0, 50.5, 0.1, 1.0 / 3, 123456789.125, 1e20, 1.2345678901234568e+20, 1e40, -7.25,
                         std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
        std::string text = RecordAmount::Write(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        // The comparison is exact, so one digit too few for 1.0 / 3 or at either end of the double
        // range fails here.
        EXPECT_EQ(RecordAmount::Read(text), value) << text;
    }
    EXPECT_EQ(RecordAmount::Write(50), "50");
    EXPECT_EQ(RecordAmount::Write(50.5), "50.5");
}

// The stored JSON's notation: plain digits up to a decimal exponent of 14 and down to -4, else
// "E", a sign and at least two digits.
TEST(RecordAmountTest, WritesTheShortestDigitsInTheStoredJsonNotation) {
    // The switch lies between neighbours in this table: 999999999999999 has exponent 14 and stays
    // plain, while 1e15 has exponent 15 and becomes "1E+15". At the small end 0.0001 stays plain
    // and 0.00001 becomes "1E-05".
    const std::pair<double, const char*> cases[] = {
        {100000, "100000"},
        {2000000, "2000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-2.5e-300, "-2.5E-300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {-0.0, "-0"},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(RecordAmount::Write(value), text);
        // Since -0.0 equals 0.0, the sign of zero is checked by the written text alone.
        EXPECT_EQ(RecordAmount::Read(text), value) << text;
    }
}

TEST(RecordAmountTest, ReadsOlderForms) {
    // A comma counts as the decimal mark, not as a thousands separator: "50,5" is 50.5.
    const std::pair<const char*, double> cases[] = {
        {"50,5", 50.5}, {"50.5", 50.5}, {"1E+20", 1e20},    {"1e+20", 1e20},   {"1,5E+20", 1.5e20},
        {"-3", -3},     {"7", 7},       {"2.5e-3", 0.0025}, {"1e+05", 100000}, {"2e+06", 2000000},
    };
    for (auto [text, value] : cases) EXPECT_EQ(RecordAmount::Read(text), value) << text;
}

TEST(RecordAmountTest, NonNumbersRoundTripSoTheDamageShows) {
    EXPECT_EQ(RecordAmount::Write(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(RecordAmount::Write(std::numeric_limits<double>::infinity()), "Infinity");
    // NaN is unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(*RecordAmount::Read("NaN")));
    EXPECT_EQ(RecordAmount::Read("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(RecordAmount::Read("-Infinity"), -std::numeric_limits<double>::infinity());
}

TEST(RecordAmountTest, RefusesWhatDoesNotParse) {
    // A second decimal mark of either kind, trailing text, a leading space and a plus sign are
    // each refused, so nothing is read in part.
    for (const char* text : {"", "abc", "1.2.3", "1,2,3", "1.5,5", "12x", " 5", "+5"})
        EXPECT_FALSE(RecordAmount::Read(text).has_value()) << text;
    EXPECT_EQ(RecordAmount::ReadCount("3"), 3);
    EXPECT_FALSE(RecordAmount::ReadCount("3.5").has_value());
    EXPECT_FALSE(RecordAmount::ReadCount("").has_value());
}

}  // namespace
