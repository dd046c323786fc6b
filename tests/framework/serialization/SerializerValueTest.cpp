/*
 * Fixes the JSON text of plain values, strings, lists and dates, and what reading accepts for
 * them. Writing goes through the fixture's Text helper; reading calls Deserialize with the wanted
 * type. Numbers convert freely among themselves, while a value of another JSON kind gives a failed
 * JsonResult with a message.
 */
#include "framework/serialization/Serializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "support/framework/serialization/SerializerFixture.h"

namespace {

using namespace Vorn::Serialization;
using testing_support::SerializerTest;
using testing_support::Shape;

// ---- Plain values both ways

TEST_F(SerializerTest, PlainValuesWriteTheStoredTexts) {
    EXPECT_EQ(Text(5), "5");
    EXPECT_EQ(Text(-42), "-42");
    EXPECT_EQ(Text(std::int64_t{123456789012345}), "123456789012345");
    EXPECT_EQ(Text(5.0), "5.0");
    EXPECT_EQ(Text(1500.0), "1500.0");
    // Doubles are rounded to 15 significant digits, which hides the error of the sum:
    // 0.30000000000000004 becomes 0.3.
    EXPECT_EQ(Text(0.1 + 0.2), "0.3");
    EXPECT_EQ(Text(123456789012345678.0), "1.23456789012346E+17");
    // A large exponent is written with a capital E and an explicit sign.
    EXPECT_EQ(Text(1.5e30), "1.5E+30");
    EXPECT_EQ(Text(0.1f), "0.1");
    EXPECT_EQ(Text(std::nan("")), "NaN");
    EXPECT_EQ(Text(true), "true");
    EXPECT_EQ(Text(std::string("Forge")), "\"Forge\"");
    EXPECT_EQ(Text(std::string("a\"b")), "\"a\\\"b\"");
    EXPECT_EQ(Text(std::string("\xC3\xA9")), "\"\\u00e9\"");
    // An empty string still has its quotes, which keeps it apart from a null.
    EXPECT_EQ(Text(std::string()), "\"\"");
    EXPECT_EQ(Text(std::vector<std::string>{"a", "b"}), "[\"a\",\"b\"]");
    EXPECT_EQ(Text(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(Text(engine::DateTime(2024, 5, 1, 13, 4, 9)), "\"2024-05-01T13:04:09\"");
}

TEST_F(SerializerTest, NullGivesTheEmptyText) {
    EXPECT_EQ(Text(std::shared_ptr<Shape>()), "");
    EXPECT_EQ(Text(BoxedValue()), "");
}

TEST_F(SerializerTest, ReadingConvertsNumbersAndRefusesOtherKinds) {
    EXPECT_EQ(Serializer::Deserialize<int>("7.6").Value(), 8);
    EXPECT_EQ(Serializer::Deserialize<int>("5.0").Value(), 5);
    EXPECT_EQ(Serializer::Deserialize<int>("2.5").Value(), 2);  // ties to even
    // A whole number in the text is fine for a floating-point target.
    EXPECT_EQ(Serializer::Deserialize<double>("3").Value(), 3.0);
    EXPECT_EQ(Serializer::Deserialize<float>("0.1").Value(), 0.1f);
    EXPECT_EQ(Serializer::Deserialize<std::string>("\"\\u00e9\"").Value(), "\xC3\xA9");
    EXPECT_EQ(Serializer::Deserialize<engine::DateTime>("\"2024-05-01T13:04:09\"").Value(),
              engine::DateTime(2024, 5, 1, 13, 4, 9));
    // Offsets are resolved to UTC: 13:04 at two hours ahead is 11:04.
    EXPECT_EQ(Serializer::Deserialize<engine::DateTime>("\"2024-05-01T13:04:09.5+02:00\"").Value(),
              engine::DateTime(2024, 5, 1, 11, 4, 9, 500));

    // 3000000000 is a valid JSON number but does not fit in an int, so it is refused and not
    // wrapped or clamped.
    for (const char* text : {"\"7\"", "", "abc", "true", "null", "3000000000", "[1]"}) {
        JsonResult<int> read = Serializer::Deserialize<int>(text);
        EXPECT_FALSE(read) << text;
        // The message is read only from a failed result.
        if (!read) {
            EXPECT_FALSE(read.Error().empty());
        }
    }
    EXPECT_FALSE(Serializer::Deserialize<bool>("1"));
    EXPECT_FALSE(Serializer::Deserialize<std::string>("5"));
    // Both are JSON strings, so the failure comes from the date parsing: there is no month 13, and
    // a word is no date.
    EXPECT_FALSE(Serializer::Deserialize<engine::DateTime>("\"2024-13-01T00:00:00\""));
    EXPECT_FALSE(Serializer::Deserialize<engine::DateTime>("\"yesterday\""));
}

}  // namespace
