/*
 * Pins the conversions from parsed JSON values to C++ numbers, bools and strings: which kinds
 * convert, how fractions round and where a range ends. Each input goes through the reader first,
 * so the conversions see the kinds that real text produces.
 */
#include "framework/serialization/JsonConvert.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/serialization/JsonReader.h"

namespace {

using namespace Vorn::Serialization;

// Takes the value unchecked, so the text given here must be valid JSON.
JsonValue Read(std::string_view text) { return JsonReader::Read(text).Value(); }

TEST(JsonConvertTest, NumbersIntoIntegersRoundToEven) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding: 2147483647.4 rounds down to the largest int and is accepted.
    const Case cases[] = {{"7.6", 8},
                          {"2.5", 2},
                          {"3.5", 4},
                          {"-2.5", -2},
                          {"5.0", 5},
                          {"5", 5},
                          {"-7", -7},
                          {"2147483647", 2147483647},
                          {"-2147483648", INT32_MIN},
                          {"2147483647.4", 2147483647}};
    for (const Case& c : cases) {
        JsonResult<std::int32_t> number = ToInteger<std::int32_t>(Read(c.text));
        ASSERT_TRUE(number) << c.text;
        EXPECT_EQ(number.Value(), c.expected) << c.text;
    }
}

TEST(JsonConvertTest, OutOfRangeAndWrongKindsFail) {
    EXPECT_FALSE(ToInteger<std::int32_t>(Read("2147483648")));
    // The half rounds to the even 2147483648, one past the largest int.
    EXPECT_FALSE(ToInteger<std::int32_t>(Read("2147483647.5")));
    EXPECT_FALSE(ToInteger<std::int32_t>(Read("-2147483649")));
    EXPECT_FALSE(ToInteger<std::uint32_t>(Read("-1")));
    EXPECT_FALSE(ToInteger<std::uint8_t>(Read("256")));
    // No double equals 2^63 - 1; the text becomes 2^63, which is just out of range.
    EXPECT_FALSE(ToInteger<std::int64_t>(Read("9223372036854775807.0")));
    EXPECT_FALSE(ToInteger<std::int64_t>(Read("18446744073709551615")));
    EXPECT_TRUE(ToInteger<std::uint64_t>(Read("18446744073709551615")));
    EXPECT_FALSE(ToInteger<std::int32_t>(Read("NaN")));
    EXPECT_FALSE(ToInteger<std::int32_t>(Read("Infinity")));
    EXPECT_FALSE(ToInteger<std::int32_t>(Read("\"7\"")));
    EXPECT_FALSE(ToInteger<std::int32_t>(Read("true")));
    EXPECT_FALSE(ToBool(Read("1")));
    EXPECT_FALSE(ToString(Read("7")));
    EXPECT_FALSE(ToDouble(Read("null")));
    JsonResult<std::int32_t> failed = ToInteger<std::int32_t>(Read("3000000000"));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.Error(), "The value 3000000000 is outside the range of a 32-bit signed integer.");
}

TEST(JsonConvertTest, OtherKinds) {
    EXPECT_EQ(ToDouble(Read("5")).Value(), 5.0);
    EXPECT_EQ(ToFloat(Read("0.1")).Value(), 0.1f);
    // Too large for a float is not an error, unlike with integers: the result is infinity with the
    // sign kept.
    EXPECT_EQ(ToFloat(Read("1e300")).Value(), HUGE_VALF);
    EXPECT_EQ(ToFloat(Read("-1e300")).Value(), -HUGE_VALF);
    EXPECT_TRUE(ToBool(Read("true")).Value());
    EXPECT_EQ(ToString(Read("\"s\"")).Value(), "s");
    EXPECT_EQ(ParseIntegerKey("-3").Value(), -3);
    EXPECT_FALSE(ParseIntegerKey("3a"));
    EXPECT_FALSE(ParseIntegerKey(""));
    // Twenty digits exceed 64 bits, so the key is refused, not cut down.
    EXPECT_FALSE(ParseIntegerKey("99999999999999999999"));
}

}  // namespace
