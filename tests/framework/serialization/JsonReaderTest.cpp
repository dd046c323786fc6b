/*
 * Pins what the JSON reader accepts, what it refuses and what it makes of the text, including
 * extensions such as NaN, Infinity and $id/$ref sharing. Many tests read a text, write it again
 * and compare, so they hold the reader and the writer to one format together. Others look straight
 * at the parsed values, the error positions and the nesting limit. A seeded run of damaged texts
 * at the end checks that reading and writing settle on a stable text.
 */
#include "framework/serialization/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "framework/serialization/JsonWriter.h"

namespace {

using namespace Vorn::Serialization;

// EXPECT does not end the test, so a failed read is reported with its message and a default value
// is returned in its place.
JsonValue ReadOk(std::string_view text) {
    JsonResult<JsonValue> value = JsonReader::Read(text);
    EXPECT_TRUE(value) << text << ": " << (value ? "" : value.Error());
    return value ? value.Value() : JsonValue();
}

// Errors come back as text, so a comparison that fails shows whether reading or writing refused.
std::string Rewritten(std::string_view text) {
    JsonResult<JsonValue> value = JsonReader::Read(text);
    if (!value) return "error: " + value.Error();
    JsonResult<std::string> written = JsonWriter::Write(value.Value());
    return written ? written.Value() : "error: " + written.Error();
}

TEST(JsonReaderTest, NumberKinds) {
    // The spelling decides the kind, not the value: a fraction or an exponent makes a Double, so
    // 5.0 and 5e0 are not Integers.
    EXPECT_EQ(ReadOk("5").Kind(), JsonKind::Integer);
    EXPECT_EQ(ReadOk("-0").Kind(), JsonKind::Integer);
    EXPECT_EQ(ReadOk("5.0").Kind(), JsonKind::Double);
    EXPECT_EQ(ReadOk("5e0").Kind(), JsonKind::Double);
    EXPECT_EQ(*ReadOk("7.6").AsDouble(), 7.6);
    EXPECT_EQ(*ReadOk("1E-05").AsDouble(), 1e-5);
    EXPECT_EQ(*ReadOk("-9223372036854775808").AsInteger(), INT64_MIN);
    // This is beyond the signed 64-bit range, so it is read as unsigned instead of being refused
    // or rounded to a double.
    EXPECT_EQ(*ReadOk("18446744073709551615").AsUnsigned(), UINT64_MAX);
    EXPECT_TRUE(std::isnan(*ReadOk("NaN").AsDouble()));
    EXPECT_EQ(*ReadOk("Infinity").AsDouble(), HUGE_VAL);
    EXPECT_EQ(*ReadOk("[-Infinity]").AsArray()->at(0).AsDouble(), -HUGE_VAL);
    // A number too small for a double becomes zero, while one too large is an error.
    EXPECT_EQ(*ReadOk("1e-400").AsDouble(), 0.0);
}

// The largest double's stored text rounds above the double range; it reads back as that double.
TEST(JsonReaderTest, TheLargestDoublesStoredTextReadsBackAsTheLargestDouble) {
    constexpr double largest = std::numeric_limits<double>::max();
    // The largest double is about 1.7976931348623157E+308, and its fifteen-digit text rounds up to
    // ...232, above it. Reading that as an overflow would make a saved maximum unreadable. The
    // last two spell the same number with the point moved, so the digits and the exponent must be
    // judged together.
    const std::pair<const char*, double> cases[] = {
        {"1.79769313486232E+308", largest}, {"-1.79769313486232E+308", -largest}, {"1.7976931348623158E+308", largest},
        {"179769313486232E+294", largest},  {"0.0179769313486232E+310", largest},
    };
    for (auto [text, value] : cases) EXPECT_EQ(*ReadOk(text).AsDouble(), value) << text;
    EXPECT_EQ(Rewritten("[1.79769313486232E+308,-1.79769313486232E+308]"),
              "[1.79769313486232E+308,-1.79769313486232E+308]");
    // One more digit past the fifteen-digit text, 1.797693134862321, is already refused, so the
    // allowance does not stretch to other numbers above the range.
    for (const char* beyond : {"1.797693134862321E+308", "1.8E+308", "-1.8E+308", "1E+309", "1e400"})
        EXPECT_FALSE(JsonReader::Read(beyond)) << beyond;
}

TEST(JsonReaderTest, StringsAndEscapes) {
    EXPECT_EQ(*ReadOk(R"("a\"b\\c\/d")").AsString(), "a\"b\\c/d");
    // The length is given because the text ends in a zero byte, which a plain C string would drop.
    EXPECT_EQ(*ReadOk(R"("\a\b\f\n\r\t\0")").AsString(), std::string("\a\b\f\n\r\t\0", 7));
    EXPECT_EQ(*ReadOk(R"("\u00e9\u20AC")").AsString(), "\xc3\xa9\xe2\x82\xac");
    // The two halves of a surrogate pair join into one code point, four bytes in UTF-8.
    EXPECT_EQ(*ReadOk(R"("\ud83d\ude00")").AsString(), "\xf0\x9f\x98\x80");
    // A high surrogate without its partner becomes the replacement character U+FFFD, and the
    // character after it is kept.
    EXPECT_EQ(*ReadOk(R"("\ud800x")").AsString(), "\xef\xbf\xbdx");
    // The second escape is not a low surrogate, so it must still come out as its own character.
    // The expected literal is split because an A right after \xbd would be taken as another hex
    // digit.
    EXPECT_EQ(*ReadOk(R"("\ud800\u0041")").AsString(),
              "\xef\xbf\xbd"
              "A");
    // The writer leaves most control characters raw, so the reader takes them raw.
    EXPECT_EQ(*ReadOk("\"\x01\x0b\x1f\n\t\"").AsString(), "\x01\x0b\x1f\n\t");
}

// The end of a string's plain run is searched several bytes at a time: an escape or the closing
// quote must be found at every offset, beside bytes that differ from '"' and '\\' by one bit or
// one unit, in values and in member names, and a text that ends inside the run is refused.
TEST(JsonReaderTest, StringsEndWhereverTheQuoteOrEscapeStands) {
    // The characters ! and # stand on either side of the quote in ASCII, [ and ] on either side of
    // the backslash. Some lengths cut the two-byte é in half, so single bytes of it must pass
    // through unchanged as well.
    const std::string filler = "!#[]\xc3\xa9\x01~ ";
    for (std::size_t before = 0; before < 72; ++before) {
        std::string plain;
        for (std::size_t i = 0; i < before; ++i) plain += filler[i % filler.size()];
        // The empty pair tests a run with no escape in it, twice as long as the others.
        for (const auto& [escape, decoded] : {std::pair{"\\\"", "\""}, std::pair{"\\\\", "\\"}, std::pair{"", ""}}) {
            const std::string expected = plain + decoded + plain;
            const std::string quoted = "\"" + plain + escape + plain + "\"";
            EXPECT_EQ(*ReadOk(quoted).AsString(), expected) << before;
            // The same quoted text is used as a member name, which must decode just as a value
            // does.
            const JsonValue object = ReadOk("{" + quoted + ":1}");
            ASSERT_TRUE(object.AsObject() && object.AsObject()->Find(expected)) << before;
            // Without the closing quote the text ends inside the string and has to fail at every
            // length.
            EXPECT_FALSE(JsonReader::Read("\"" + plain + escape + plain)) << before;
        }
    }
}

// Stored texts read and write back byte for byte.
TEST(JsonReaderTest, StoredTextsRoundTrip) {
    const char* texts[] = {
        "42",
        "true",
        "1500.0",
        "0.25",
        "1.5E+30",
        "\"Forge\"",
        "{\"x\":1.0,\"y\":2.5}",
        "[\"a\",\"b\"]",
        "[1,2]",
        "{\"weaponDravo\":3}",
        "[{\"Key\":3,\"Value\":true}]",
        "{}",
        "\"\\u00e9\\a\\0\"",
        "{\"year\":2024,\"month\":5,\"day\":1,\"hour\":13,\"minute\":4,\"second\":9}",
        "{\"saveStateEntries\":{\"MergeManagerLastShop\":{\"$content\":3,\"$type\":\"System.Int32\"},"
        "\"MergeManagerFirstOpen\":{\"$content\":\"2024:5:1:13:4:9\",\"$type\":\"System.String\"}}}",
        "[{\"$id\":\"1\",\"a\":1},{\"inner\":{\"$ref\":\"1\"}},{\"$ref\":\"1\"}]",
    };
    for (const char* text : texts) EXPECT_EQ(Rewritten(text), text);
    // Only the spelling changes here: blanks go and 2.50 loses its last zero.
    EXPECT_EQ(Rewritten(" { \"a\" : [ 1 , 2.50 ] }\n"), "{\"a\":[1,2.5]}");
    EXPECT_EQ(Rewritten("{\"a\":1,\"a\":2}"), "{\"a\":2}");
    // An id nobody refers to is dropped; ids are renumbered in writing order.
    EXPECT_EQ(Rewritten("{\"$id\":\"7\",\"a\":1}"), "{\"a\":1}");
    EXPECT_EQ(Rewritten("[{\"$id\":\"x\"},{\"$ref\":\"x\"}]"), "[{\"$id\":\"1\"},{\"$ref\":\"1\"}]");
}

// A repeated member name keeps the place of its first appearance and takes its last value,
// in small and large objects alike and whether or not a name is written with escapes.
TEST(JsonReaderTest, RepeatedNamesKeepTheirFirstPlaceAndTakeTheLastValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":3,\"b\":2}"},
        {"{\"a\":1,\"\\u0061\":2}", "{\"a\":2}"},
        {"{\"k0\":0,\"k1\":1,\"k2\":2,\"k3\":3,\"k4\":4,\"k5\":5,\"k6\":6,\"k7\":7,\"k1\":9}",
         "{\"k0\":0,\"k1\":9,\"k2\":2,\"k3\":3,\"k4\":4,\"k5\":5,\"k6\":6,\"k7\":7}"},
        {"{\"SaveKeyNumber01\":0,\"SaveKeyNumber02\":1,\"aLongerMemberNameThanTwoWords\":2,\"k3\":3,\"k4\":4,"
         "\"k5\":5,\"k6\":6,\"k\\u0037\":7,\"SaveKeyNumber02\":8,\"aLongerMemberNameThanTwoWords\":9,\"k7\":10}",
         "{\"SaveKeyNumber01\":0,\"SaveKeyNumber02\":8,\"aLongerMemberNameThanTwoWords\":9,\"k3\":3,\"k4\":4,"
         "\"k5\":5,\"k6\":6,\"k7\":10}"},
        {"{\"n\":{\"x\":1,\"x\":2},\"m\":[{\"y\":1,\"y\":{}}],\"n\":3}", "{\"n\":3,\"m\":[{\"y\":{}}]}"},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(Rewritten(text), expected) << text;
}

// Large objects are found by name whether or not they have been looked up before.
TEST(JsonReaderTest, LargeObjectsFindEveryMember) {
    std::string text = "{";
    for (int i = 0; i < 50; ++i) text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
    JsonValue value = ReadOk(text + "}");
    const JsonObject& object = *value.AsObject();
    // The first round asks for names not looked up before, the later ones for names already found;
    // both must agree. The name m50 is one past the last member, so it must give null and not a
    // neighbour.
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 50; ++i) EXPECT_EQ(*object.Find("m" + std::to_string(i))->AsInteger(), i);
        EXPECT_EQ(object.Find("m50"), nullptr);
    }
}

TEST(JsonReaderTest, ReferencesComeBackShared) {
    JsonValue value = ReadOk("[{\"a\":{\"$id\":\"1\",\"n\":1}},{\"$ref\":\"1\"}]");
    const JsonArray& items = *value.AsArray();
    // Being equal is not enough: both places must hold the same node.
    EXPECT_TRUE(items[0].AsObject()->Find("a")->SharesNodeWith(items[1]));
}

TEST(JsonReaderTest, ErrorsCarryThePlace) {
    // The first group breaks the grammar, and the whole numbers in it lie just outside or far
    // beyond 64 bits and are not turned into doubles. The rest break the reference rules: an id
    // must be a non-empty string and unique, a $ref must stand alone in its object, and it may
    // name only an object that is already complete. A reference from inside its own object is
    // therefore refused, and so is one that comes before the id.
    const char* bad[] = {
        "",
        "   ",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{a:1}",
        "01",
        "1.",
        "-",
        "+1",
        ".5",
        "1e",
        "tru",
        "nul",
        "\"abc",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\u12g4\"",
        "[1] x",
        "[1",
        "{",
        "{\"a\":",
        "'a'",
        "NaNa",
        "-Inf",
        "99999999999999999999",
        "-9223372036854775809",
        "1e400",
        "{\"$ref\":\"9\"}",
        "{\"$id\":\"1\",\"a\":{\"$ref\":\"1\"}}",
        "[{\"$id\":\"1\"},{\"$id\":\"1\"}]",
        "{\"a\":1,\"$ref\":\"1\"}",
        "[{\"$id\":\"1\"},{\"$ref\":\"1\",\"b\":2}]",
        "{\"$id\":1}",
        "{\"$ref\":1}",
        "{\"$id\":\"1\",\"$id\":\"2\"}",
        "{\"$id\":\"\"}",
        "[{\"$ref\":\"1\"},{\"$id\":\"1\"}]",
    };
    for (const char* text : bad) {
        JsonResult<JsonValue> value = JsonReader::Read(text);
        ASSERT_FALSE(value) << text;
        EXPECT_NE(value.Error().find("line 1, position"), std::string::npos) << value.Error();
    }
    JsonResult<JsonValue> second = JsonReader::Read("[1,\n  2 x]");
    ASSERT_FALSE(second);
    // Lines and positions count from 1: on the second line come two blanks, the 2, another blank,
    // and then x at position 5.
    EXPECT_NE(second.Error().find("line 2, position 5"), std::string::npos) << second.Error();
}

TEST(JsonReaderTest, DepthCap) {
    const auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    // 256 levels is the last depth accepted, so both sides of the limit are tested.
    EXPECT_TRUE(JsonReader::Read(nested(256)));
    EXPECT_FALSE(JsonReader::Read(nested(257)));
    // Without a cap, a reader that recurses could run out of stack on input like this instead of
    // returning an error.
    EXPECT_FALSE(JsonReader::Read(std::string(100000, '[')));
    // Objects count towards the depth as arrays do; the text is well formed, so only its 300
    // levels can make it fail.
    std::string objects;
    for (int i = 0; i < 300; ++i) objects += "{\"a\":";
    EXPECT_FALSE(JsonReader::Read(objects + "1" + std::string(300, '}')));
}

// Random bytes and random cuts of a real text: every one is a value or an error, and every
// value writes and reads back to the same text.
TEST(JsonReaderTest, GarbageGivesValueOrError) {
    const std::string sample =
        "{\"saveStateEntries\":{\"k\":{\"$content\":[1,2.5,\"\\u00e9\"],\"$type\":\"T\"},\"m\":[{\"Key\":1,\"Value\":"
        "{\"$id\":\"1\",\"x\":NaN}},{\"Key\":2,\"Value\":{\"$ref\":\"1\"}}]}}";
    // The seed is fixed, and the standard defines the sequence of mt19937, so a failing round can
    // be repeated.
    std::mt19937 random(1234);
    const std::string alphabet = "{}[]\":,-+.eE0123456789truefalsnNaIfiy$idrefK\\u \x01\xc3\xa9\xff";
    for (int round = 0; round < 4000; ++round) {
        std::string text = sample;
        const int edits = 1 + static_cast<int>(random() % 4);
        // Erasing may use up the text, and the remainder below would then divide by zero.
        for (int i = 0; i < edits && !text.empty(); ++i) {
            const std::size_t at = random() % text.size();
            if (random() % 2)
                text[at] = alphabet[random() % alphabet.size()];
            else
                text.erase(at, 1 + random() % 8);
        }
        JsonResult<JsonValue> value = JsonReader::Read(text);
        if (!value) continue;
        JsonResult<std::string> first = JsonWriter::Write(value.Value());
        // A value that the writer refuses ends the round; only text that was actually written must
        // be readable again.
        if (!first) continue;
        JsonResult<JsonValue> again = JsonReader::Read(first.Value());
        ASSERT_TRUE(again) << first.Value();
        JsonResult<std::string> second = JsonWriter::Write(again.Value());
        ASSERT_TRUE(second);
        // The written texts are compared, not the values, because the sample holds a NaN, which is
        // not equal to itself. The damaged text is no yardstick either, since writing drops
        // repeated names and renumbers ids.
        EXPECT_EQ(first.Value(), second.Value());
    }
}

}  // namespace
