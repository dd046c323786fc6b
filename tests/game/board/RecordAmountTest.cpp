/*
 * Pins the text form of an amount. Write gives a point as the separator and enough digits for Read
 * to return the same double, while Read also takes older spellings with a comma or a capital E and
 * gives an empty optional for text that is not a number.
 */
#include "game/board/RecordAmount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RecordAmountTest, WritesThePointAndReadsBack) {
    for (double value : {0.0, 50.0, 50.5, 0.1, 1.0 / 3, 123456789.125, 1e20, 1.2345678901234568e+20, 1e40, -7.25,
                         std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
        std::string text = RecordAmount::Write(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        // Compared exactly, not within a tolerance: a Write that rounded 1.0 / 3 to fewer digits
        // would fail here.
        EXPECT_EQ(RecordAmount::Read(text), value) << text;
    }
    EXPECT_EQ(RecordAmount::Write(50), "50");
    EXPECT_EQ(RecordAmount::Write(50.5), "50.5");
}

TEST(RecordAmountTest, ReadsOlderForms) {
    const std::pair<const char*, double> cases[] = {
        {"50,5", 50.5}, {"50.5", 50.5}, {"1E+20", 1e20}, {"1e+20", 1e20}, {"1,5E+20", 1.5e20},
        {"-3", -3}, {"7", 7}, {"2.5e-3", 0.0025},
    };
    for (auto [text, value] : cases) EXPECT_EQ(RecordAmount::Read(text), value) << text;
}

TEST(RecordAmountTest, NonNumbersRoundTripSoTheDamageShows) {
    EXPECT_EQ(RecordAmount::Write(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(RecordAmount::Write(std::numeric_limits<double>::infinity()), "Infinity");
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(*RecordAmount::Read("NaN")));
    EXPECT_EQ(RecordAmount::Read("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(RecordAmount::Read("-Infinity"), -std::numeric_limits<double>::infinity());
}

TEST(RecordAmountTest, RefusesWhatDoesNotParse) {
    // A leading space or plus sign is refused too, as is a mix of point and comma.
    for (const char* text : {"", "abc", "1.2.3", "1,2,3", "1.5,5", "12x", " 5", "+5"})
        EXPECT_FALSE(RecordAmount::Read(text).has_value()) << text;
    EXPECT_EQ(RecordAmount::ReadCount("3"), 3);
    EXPECT_FALSE(RecordAmount::ReadCount("3.5").has_value());
    EXPECT_FALSE(RecordAmount::ReadCount("").has_value());
}

}  // namespace
