/*
 * Checks PlaceholderFormat against tables of good and bad formats. Format fills numbered
 * placeholders from an argument list and gives back either a text or an error, while Find only
 * gathers the indices that a format uses. The parameterised suites feed both tables through Format
 * with the same two arguments, and the plain tests cover an empty argument list and Find. A
 * failure must leave the result empty, so a caller can't pick up half a text.
 */
#include "game/localisation/PlaceholderFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> TwoArgs{"3", "gold"};

struct GoodFormat {
    const char* format;
    const char* expected;
};

class PlaceholderFormatGoodTest : public ::testing::TestWithParam<GoodFormat> {};

TEST_P(PlaceholderFormatGoodTest, FillsEveryPlaceholderByIndex) {
    PlaceholderFormat::Formatted formatted = PlaceholderFormat::Format(GetParam().format, TwoArgs);
    EXPECT_TRUE(formatted.Ok()) << formatted.error;
    EXPECT_EQ(formatted.text, GetParam().expected);
}

// A doubled brace stands for one literal brace, so "{{0}} is {0}" gives "{0} is 3": the first pair
// is never taken as an index. The Cyrillic row shows that text in multi-byte characters passes
// through unchanged around a placeholder.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceholderFormatGoodTest,
                         ::testing::Values(GoodFormat{"{0} {1}", "3 gold"},
                                           GoodFormat{"{1} ({0})", "gold (3)"},  // a translation may reorder
                                           GoodFormat{"{0}x{0}", "3x3"},
                                           GoodFormat{"only {1}", "only gold"},  // an argument may go unused
                                           GoodFormat{"no placeholders", "no placeholders"}, GoodFormat{"", ""},
                                           GoodFormat{"{{0}} is {0}", "{0} is 3"},
                                           GoodFormat{"Объект № {0}", "Объект № 3"}));

struct BadFormat {
    const char* format;
    const char* reason;
};

class PlaceholderFormatBadTest : public ::testing::TestWithParam<BadFormat> {};

TEST_P(PlaceholderFormatBadTest, GivesTheReasonAndNoText) {
    PlaceholderFormat::Formatted formatted = PlaceholderFormat::Format(GetParam().format, TwoArgs);
    EXPECT_FALSE(formatted.Ok());
    // The reason is searched for as a part of the error, so a table row may give just the telling
    // words and leave out the position or the argument count.
    EXPECT_NE(formatted.error.find(GetParam().reason), std::string::npos) << formatted.error;
    EXPECT_TRUE(formatted.text.empty());
}

// Positions count from 0: in "gold {" the brace follows five characters, hence position 5. With
// several missing arguments the first is named, {5} before {9}.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceholderFormatBadTest,
    ::testing::Values(BadFormat{"{2} left", "placeholder {2} has no argument (2 given)"},
                      BadFormat{"{0} and {5} and {9}", "placeholder {5} has no argument"},
                      BadFormat{"{0", "malformed placeholder at position 0"},
                      BadFormat{"gold {", "malformed placeholder at position 5"},
                      BadFormat{"{}", "malformed placeholder"}, BadFormat{"{a}", "malformed placeholder"},
                      BadFormat{"{ 0}", "malformed placeholder"}, BadFormat{"{0:N2}", "malformed placeholder"},
                      BadFormat{"{-1}", "malformed placeholder"}, BadFormat{"{99999}", "placeholder index too large"},
                      BadFormat{"0}", "unmatched \"}\" at position 1"}));

TEST(PlaceholderFormatTest, WithoutArgumentsAnyPlaceholderIsMissing) {
    EXPECT_FALSE(PlaceholderFormat::Format("{0}", {}).Ok());
    EXPECT_EQ(PlaceholderFormat::Format("plain {{text}}", {}).text, "plain {text}");
}

TEST(PlaceholderFormatTest, FindsEachIndexOnceInOrder) {
    PlaceholderFormat::Placeholders found = PlaceholderFormat::Find("{1} then {0}, again {1}; {{2}}");
    EXPECT_TRUE(found.Ok());
    // The indices come back sorted and without repeats, not in order of appearance: {1}, {0}, {1}
    // gives 0, 1. The escaped {{2}} adds nothing.
    EXPECT_EQ(found.indices, (std::vector<std::size_t>{0, 1}));

    EXPECT_TRUE(PlaceholderFormat::Find("none").indices.empty());

    PlaceholderFormat::Placeholders broken = PlaceholderFormat::Find("{0} and {1");
    EXPECT_FALSE(broken.Ok());
    // The valid {0} ahead of the broken {1 is dropped too.
    EXPECT_TRUE(broken.indices.empty());
}

}  // namespace
