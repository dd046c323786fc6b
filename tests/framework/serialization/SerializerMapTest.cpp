/*
 * Covers how Serializer writes and reads maps, and how boxed values and base-class pointers use
 * "$type" to choose the type to build. The map tests fix the two text forms and what happens when
 * a key or a value does not fit. The later tests send a map of mixed boxed values to text and
 * back, then check which type names are refused and for what reason.
 */
#include "framework/serialization/Serializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/serialization/OrderedMap.h"
#include "support/framework/serialization/SerializerFixture.h"

namespace {

using namespace Vorn::Serialization;
using testing_support::Circle;
using testing_support::SerializerTest;
using testing_support::Shape;
using StringMap = Vorn::OrderedMap<std::string, BoxedValue>;
using IntFlags = Vorn::OrderedMap<int, bool>;
using ShopLevels = Vorn::OrderedMap<std::string, int>;

// ---- Maps

TEST_F(SerializerTest, MapsWriteAsObjectsWithStringKeysElseAsKeyValueArrays) {
    EXPECT_EQ(Text(Vorn::OrderedMap<int, std::string>{{1, "x"}}), "[{\"Key\":1,\"Value\":\"x\"}]");
    EXPECT_EQ(Text(Vorn::OrderedMap<std::string, int>{{"a", 1}}), "{\"a\":1}");
    // Without entries the key type leaves no trace in the text: an empty map with int keys is
    // written as {} like one with string keys, and reads back from it.
    EXPECT_EQ(Text(Vorn::OrderedMap<int, bool>{}), "{}");
    EXPECT_EQ(Text(Vorn::OrderedMap<std::string, int>{}), "{}");

    StringMap plain;
    // The map's value type does not tell what a BoxedValue holds, so each one is written with its
    // own type name, unlike the plain int values above.
    plain.Set("k1", BoxedValue::Of(3));
    plain.Set("k2", BoxedValue::Of(std::string("s")));
    EXPECT_EQ(
        Text(plain),
        "{\"k1\":{\"$content\":3,\"$type\":\"System.Int32\"},\"k2\":{\"$content\":\"s\",\"$type\":\"System.String\"}}");
}

TEST_F(SerializerTest, MapsReadBackInEitherForm) {
    auto byInt = Serializer::Deserialize<IntFlags>("[{\"Key\":3,\"Value\":true},{\"Key\":1,\"Value\":false}]");
    ASSERT_TRUE(byInt) << byInt.Error();
    EXPECT_EQ(byInt.Value(), (IntFlags{{3, true}, {1, false}}));
    // In the object form the member name is turned into the key type, so "3" becomes the int 3. A
    // name that is no number, such as "x", makes the whole read fail, and so does an entry without
    // Value.
    auto fromObject = Serializer::Deserialize<IntFlags>("{\"3\":true}");
    ASSERT_TRUE(fromObject) << fromObject.Error();
    EXPECT_EQ(*fromObject.Value().Find(3), true);
    EXPECT_TRUE(Serializer::Deserialize<IntFlags>("{}").Value().Empty());
    EXPECT_FALSE(Serializer::Deserialize<IntFlags>("{\"x\":true}"));
    EXPECT_FALSE(Serializer::Deserialize<IntFlags>("[{\"Key\":1}]"));
}

// ---- Plain objects and "$type"

TEST_F(SerializerTest, SaveStateShapedMapRoundTripsEveryKindWithItsTypeName) {
    // One entry for each kind of content matters here: scalars and the list need a "$content"
    // wrapper, while the string-keyed map holds "$type" among its own members.
    StringMap entries;
    entries.Set("MergeManagerLastShop", BoxedValue::Of(3));
    entries.Set("flag", BoxedValue::Of(true));
    entries.Set("gold", BoxedValue::Of(1500.0));
    entries.Set("names", BoxedValue::Of(std::vector<std::string>{"a"}));
    entries.Set("shops", BoxedValue::Of(Vorn::OrderedMap<std::string, int>{{"weaponDravo", 5}}));
    // In the expected text this suffix follows only the type arguments inside the double brackets,
    // three times in all. The outer List and Dictionary names go without it, and so do
    // System.Int32, System.Boolean and System.Double when they stand alone.
    const std::string system = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    const std::string text = Text(entries);
    EXPECT_EQ(text,
              "{\"MergeManagerLastShop\":{\"$content\":3,\"$type\":\"System.Int32\"},"
              "\"flag\":{\"$content\":true,\"$type\":\"System.Boolean\"},"
              "\"gold\":{\"$content\":1500.0,\"$type\":\"System.Double\"},"
              "\"names\":{\"$content\":[\"a\"],\"$type\":\"System.Collections.Generic.List`1[[System.String" +
                  system +
                  "]]\"},"
                  "\"shops\":{\"weaponDravo\":5,\"$type\":\"System.Collections.Generic.Dictionary`2[[System.String" +
                  system + "],[System.Int32" + system + "]]\"}}");

    JsonResult<StringMap> back = Serializer::Deserialize<StringMap>(text);
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(*back.Value().Find("MergeManagerLastShop")->As<int>(), 3);
    EXPECT_EQ(*back.Value().Find("flag")->As<bool>(), true);
    EXPECT_EQ(*back.Value().Find("gold")->As<double>(), 1500.0);
    EXPECT_EQ(*back.Value().Find("names")->As<std::vector<std::string>>(), std::vector<std::string>{"a"});
    EXPECT_EQ(*back.Value().Find("shops")->As<ShopLevels>()->Find("weaponDravo"), 5);
    // Writing the values that were read gives the same text again, so the entry order, the type
    // names and the number forms survive a full round trip.
    EXPECT_EQ(Text(back.Value()), text);
}

TEST_F(SerializerTest, TypeNamesResolveOnlyToRegisteredTypesThatFitTheSlot) {
    // Each row pairs a text with a fragment of its error, so a refusal for the wrong reason fails
    // the test too. A name missing from the registry is reported differently from one that is
    // known but cannot be read, such as Engine.Transform, and an object in a boxed slot must name
    // its type. A known type still fails when its content has another kind, as "x" does for
    // System.Int32.
    const struct {
        const char* text;
        const char* reason;
    } refused[] = {
        {"{\"a\":{\"$content\":1,\"$type\":\"System.IO.File\"}}", "not a known type"},
        {"{\"a\":{\"$type\":\"Engine.Transform\"}}", "cannot be read"},
        {"{\"a\":{\"$type\":\"Engine.Object\"}}", "cannot be read"},
        {"{\"a\":{\"x\":1}}", "needs \"$type\""},
        {"{\"a\":{\"$content\":\"x\",\"$type\":\"System.Int32\"}}", "Expected"},
    };
    for (const auto& row : refused) {
        JsonResult<StringMap> read = Serializer::Deserialize<StringMap>(row.text);
        ASSERT_FALSE(read) << row.text;
        EXPECT_NE(read.Error().find(row.reason), std::string::npos) << row.text << " -> " << read.Error();
    }
    // A derived type where a base is declared reads as the derived type; another family is refused.
    JsonResult<std::shared_ptr<Shape>> circle =
        Serializer::Deserialize<std::shared_ptr<Shape>>("{\"name\":\"c\",\"radius\":2.0,\"$type\":\"Fixture.Circle\"}");
    ASSERT_TRUE(circle) << circle.Error();
    // The cast checks the type that was really built; radius belongs to Circle and would be lost
    // if a plain Shape had been made.
    ASSERT_NE(dynamic_cast<Circle*>(circle.Value().get()), nullptr);
    EXPECT_EQ(dynamic_cast<Circle*>(circle.Value().get())->radius, 2.0);
    EXPECT_FALSE(Serializer::Deserialize<std::shared_ptr<Shape>>("{\"$type\":\"Fixture.Node\"}"));
    // A plain JSON value without a type name keeps its JSON kind.
    JsonResult<BoxedValue> number = Serializer::Deserialize<BoxedValue>("12");
    ASSERT_TRUE(number);
    // With no type name to narrow it, 12 is held as a 64-bit integer, whereas the entry marked
    // System.Int32 in the round trip is read as an int.
    EXPECT_EQ(*number.Value().As<std::int64_t>(), 12);
}

}  // namespace
