/*
 * Compares the text JsonWriter produces with exact expected strings, for scalars, strings,
 * records, type annotations and shared objects. The table tests send their rows through Written,
 * which folds a failure into the compared text. The later tests build graphs with Share to check
 * references, deep copies and loops, then the members that are left out and the depth limit.
 */
#include "framework/serialization/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/serialization/JsonMapForm.h"
#include "framework/serialization/JsonTypeAnnotation.h"

namespace {

using namespace Vorn::Serialization;

// A failed write comes back as "error: " plus the reason, so a mismatch in a table prints why the
// write failed.
std::string Written(const JsonValue& value) {
    JsonResult<std::string> text = JsonWriter::Write(value);
    return text ? text.Value() : "error: " + text.Error();
}

// Members keep the order of the list, which the expected texts rely on. The values are copied,
// because the elements of an initializer list are const.
JsonValue Object(std::initializer_list<std::pair<std::string, JsonValue>> members) {
    JsonObject object;
    for (const auto& [name, value] : members) object.Set(name, value);
    return JsonValue(std::move(object));
}

// The name only labels the row in a failure message; value is what gets written and text is the
// exact output expected.
struct Golden {
    const char* name;
    JsonValue value;
    std::string text;
};

// The type of the value picks the form as much as its size does: the int 5 is written as 5, while
// the double 5.0 keeps its fraction and is written as 5.0.
TEST(JsonWriterTest, ScalarsAndNumberForms) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Doubles are rounded to 15 significant digits before the exponent is judged, so 0.1 + 0.2
    // gives 0.3 and 999999999999999.9 becomes 1E+15. Plain notation covers 1e14 and 0.0001, while
    // 1e15 and 1e-5 take an exponent of at least two digits. Floats are rounded to 7 digits first,
    // so 16777216 turns into 16777220, but the largest and lowest finite floats keep 15 digits.
    const Golden cases[] = {
        {"int", 5, "5"},
        {"negative int", -42, "-42"},
        {"int64 min", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"uint64 max", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {"true", true, "true"},
        {"null", JsonValue(), "null"},
        {"integral double", 5.0, "5.0"},
        {"1500", 1500.0, "1500.0"},
        {"quarter", 0.25, "0.25"},
        {"zero", 0.0, "0.0"},
        {"negative", -1.5, "-1.5"},
        {"sum keeps 15 digits", 0.1 + 0.2, "0.3"},
        {"exponent 14 stays plain", 123456789012345.0, "123456789012345.0"},
        {"1e14", 1e14, "100000000000000.0"},
        {"1e15", 1e15, "1E+15"},
        {"rounds up into exponent", 999999999999999.9, "1E+15"},
        {"large", 123456789012345678.0, "1.23456789012346E+17"},
        {"1.5e30", 1.5e30, "1.5E+30"},
        {"three exponent digits", 1e300, "1E+300"},
        {"exponent -4 stays plain", 0.0001, "0.0001"},
        {"1e-5", 0.00001, "1E-05"},
        {"small fraction", 1.25e-7, "1.25E-07"},
        {"tiny", 1e-300, "1E-300"},
        {"NaN", nan, "NaN"},
        {"Infinity", inf, "Infinity"},
        {"-Infinity", -inf, "-Infinity"},
        {"float tenth", 0.1f, "0.1"},
        {"float 1.1", 1.1f, "1.1"},
        {"float whole", 3.0f, "3.0"},
        {"float past 7 digits", 16777216.0f, "16777220.0"},
        {"float 1e-5", 1e-5f, "1E-05"},
        {"float max skips rounding", std::numeric_limits<float>::max(), "3.40282346638529E+38"},
        {"float lowest skips rounding", std::numeric_limits<float>::lowest(), "-3.40282346638529E+38"},
        {"float infinity", std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Golden& golden : cases) EXPECT_EQ(Written(golden.value), golden.text) << golden.name;
}

TEST(JsonWriterTest, StringEscapes) {
    const Golden cases[] = {
        {"plain", "Forge", "\"Forge\""},
        {"empty", "", "\"\""},
        {"quote", "a\"b", "\"a\\\"b\""},
        {"backslash", "a\\b", "\"a\\\\b\""},
        {"listed controls", std::string("\a\b\f\n\r\t", 6) + std::string(1, '\0'), "\"\\a\\b\\f\\n\\r\\t\\0\""},
        {"other controls raw", "\x01\x0b\x1f\x7f/", "\"\x01\x0b\x1f\x7f/\""},
        {"e acute", "\xc3\xa9", "\"\\u00e9\""},
        {"euro", "\xe2\x82\xac", "\"\\u20ac\""},
        {"surrogate pair", "\xf0\x9f\x98\x80", "\"\\ud83d\\ude00\""},
        {"invalid byte",
         "a\xff"
         "b",
         "\"a\\ufffdb\""},
        {"truncated sequence", "\xe2\x82", "\"\\ufffd\""},
        {"encoded surrogate", "\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
        {"overlong", "\xc0\xaf", "\"\\ufffd\\ufffd\""},
    };
    for (const Golden& golden : cases) EXPECT_EQ(Written(golden.value), golden.text) << golden.name;
}

TEST(JsonWriterTest, RecordsListsAndMaps) {
    JsonArray kv;
    kv.push_back(MakeKeyValueEntry(1, "x"));
    const Golden cases[] = {
        {"vector2", Object({{"x", 1.0f}, {"y", 2.5f}}), "{\"x\":1.0,\"y\":2.5}"},
        {"date record", Object({{"year", 2024}, {"month", 5}, {"day", 1}, {"hour", 13}, {"minute", 4}, {"second", 9}}),
         "{\"year\":2024,\"month\":5,\"day\":1,\"hour\":13,\"minute\":4,\"second\":9}"},
        {"list", JsonArray{"a", "b"}, "[\"a\",\"b\"]"},
        {"empty list", JsonValue::MakeArray(), "[]"},
        {"string keyed map", Object({{"a", 1}}), "{\"a\":1}"},
        {"int keyed map", MakeKeyValueMap(kv), "[{\"Key\":1,\"Value\":\"x\"}]"},
        {"empty int keyed map", MakeKeyValueMap({}), "{}"},
        {"names are raw", Object({{"caf\xc3\xa9", 1}}), "{\"caf\xc3\xa9\":1}"},
    };
    for (const Golden& golden : cases) EXPECT_EQ(Written(golden.value), golden.text) << golden.name;
}

// A scalar has no members to carry its type, so WithTypeName wraps it as "$content" followed by
// "$type". An object such as the shops map takes "$type" as its own last member instead.
TEST(JsonWriterTest, TypeAnnotations) {
    EXPECT_EQ(
        Written(Object({{"k1", WithTypeName(3, "System.Int32")}, {"k2", WithTypeName("s", "System.String")}})),
        "{\"k1\":{\"$content\":3,\"$type\":\"System.Int32\"},\"k2\":{\"$content\":\"s\",\"$type\":\"System.String\"}}");
    const std::string mapType =
        "System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]]";
    JsonValue state = Object(
        {{"saveStateEntries", Object({{"MergeManagerLastShop", WithTypeName(3, "System.Int32")},
                                      {"MergeManagerFirstOpen", WithTypeName("2024:5:1:13:4:9", "System.String")},
                                      {"shops", WithTypeName(Object({{"weaponDravo", 5}}), mapType)}})}});
    EXPECT_EQ(Written(state),
              "{\"saveStateEntries\":{\"MergeManagerLastShop\":{\"$content\":3,\"$type\":\"System.Int32\"},"
              "\"MergeManagerFirstOpen\":{\"$content\":\"2024:5:1:13:4:9\",\"$type\":\"System.String\"},"
              "\"shops\":{\"weaponDravo\":5,\"$type\":\"" +
                  mapType + "\"}}}");
}

// The "$id" belongs to the first place reached although the repeats come later, so the text of
// that first place depends on the rest of the graph. The repeat nested under "inner" counts just
// like the one in the outer array.
TEST(JsonWriterTest, SharedObjectsGetIdOnceAndRefAfter) {
    JsonValue shared = Object({{"a", 1}});
    // Built by moving: copying a value out of an initializer list would copy each element apart.
    JsonArray items;
    // Share adds another handle to the same node. A plain copy would be deep and leave nothing for
    // a "$ref" to point at.
    items.push_back(shared.Share());
    JsonObject inner;
    inner.Set("inner", shared.Share());
    items.push_back(JsonValue(std::move(inner)));
    items.push_back(shared.Share());
    EXPECT_EQ(Written(JsonValue(std::move(items))),
              "[{\"$id\":\"1\",\"a\":1},{\"inner\":{\"$ref\":\"1\"}},{\"$ref\":\"1\"}]");
    // Held elsewhere but reached once in the graph: no annotation.
    JsonArray once;
    once.push_back(shared.Share());
    EXPECT_EQ(Written(JsonValue(std::move(once))), "[{\"a\":1}]");
}

TEST(JsonWriterTest, CopiesAreDeepButKeepInnerSharing) {
    JsonValue shared = Object({{"a", 1}});
    JsonArray items;
    items.push_back(shared.Share());
    items.push_back(shared.Share());
    JsonValue graph(std::move(items));
    JsonValue copy = graph;
    // The change goes through shared into graph, but copy has its own node and still writes 1. Its
    // two elements point at one new node, which is why "$id" and "$ref" appear in the copy too.
    shared.AsObject()->Set("a", 2);
    EXPECT_EQ(Written(copy), "[{\"$id\":\"1\",\"a\":1},{\"$ref\":\"1\"}]");
}

TEST(JsonWriterTest, LeavesOutMembersWhoseNamesWouldNotReadBackAndWritesTheRest) {
    // Names are written unescaped, so a quote, a backslash or a control character inside one would
    // spoil the text, and "$id" or "$ref" would be taken for a reference mark.
    for (const char* name : {"a\"b", "a\\b", "tab\there", "nul\x01", "del\x7f", "$id", "$ref"}) {
        JsonLeftOut leftOut;
        // The write succeeds in spite of the dropped member; the loss shows up as one entry in
        // leftOut.
        JsonResult<std::string> text = JsonWriter::Write(Object({{"before", 1}, {name, 2}, {"after", 3}}), &leftOut);
        ASSERT_TRUE(text) << name;
        EXPECT_EQ(text.Value(), "{\"before\":1,\"after\":3}") << name;
        ASSERT_EQ(leftOut.size(), 1u) << name;
        // The message holds the name in its escaped form, so the search text is built with
        // AppendString; a raw tab or quote would not be found.
        std::string quoted;
        JsonWriter::AppendString(quoted, name);
        EXPECT_NE(leftOut[0].find(quoted), std::string::npos) << leftOut[0];
    }
    // A member left out does not count as a reach of the objects below it.
    const JsonValue shared = Object({{"a", 1}});
    JsonLeftOut leftOut;
    EXPECT_EQ(
        JsonWriter::Write(JsonArray{Object({{"bad\n", shared.Share()}}), Object({{"x", shared.Share()}})}, &leftOut)
            .Value(),
        "[{},{\"x\":{\"a\":1}}]");
    EXPECT_EQ(leftOut.size(), 1u);
}

TEST(JsonWriterTest, RefusesLoops) {
    JsonValue loop = JsonValue::MakeObject();
    // The object now holds a handle to its own node, so following "self" would never end. This is
    // an error and not a "$ref", unlike an object that is merely reached twice.
    loop.AsObject()->Set("self", loop.Share());
    JsonResult<std::string> looped = JsonWriter::Write(loop);
    ASSERT_FALSE(looped);
    EXPECT_NE(looped.Error().find("loop"), std::string::npos);
    loop.AsObject()->Clear();  // break the cycle so the node is freed
}

TEST(JsonWriterTest, DepthCap) {
    // Wraps a 0 in the given number of arrays, so nested(2) is [[0]]. The limit is inclusive: 256
    // arrays are written and 257 are refused.
    auto nested = [](int levels) {
        JsonValue value = 0;
        for (int i = 0; i < levels; ++i) value = JsonValue(JsonArray{std::move(value)});
        return value;
    };
    EXPECT_TRUE(JsonWriter::Write(nested(256)));
    EXPECT_FALSE(JsonWriter::Write(nested(257)));
}

}  // namespace
