/*
 * Checks how parsed JSON is split into a type name and its content, how type names resolve through
 * a table, and how a map is walked in either of its stored forms. The annotation and map tests
 * start from literal text parsed by Read, so they depend on the reader as well as on the function
 * they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/serialization/JsonMapForm.h"
#include "framework/serialization/JsonReader.h"
#include "framework/serialization/JsonTypeAnnotation.h"
#include "framework/serialization/JsonTypeTable.h"

namespace {

using namespace Vorn::Serialization;

JsonValue Read(std::string_view text) { return JsonReader::Read(text).Value(); }

TEST(JsonTypeAnnotationTest, ReadsWrappedAndObjectForms) {
    JsonValue wrapped = Read("{\"$content\":[1,2],\"$type\":\"List\"}");
    JsonResult<JsonTypeAnnotation> list = ReadTypeAnnotation(wrapped);
    ASSERT_TRUE(list);
    EXPECT_EQ(list.Value().typeName, "List");
    EXPECT_EQ(list.Value().content->AsArray()->size(), 2u);

    JsonValue map = Read("{\"a\":1,\"$type\":\"Map\"}");
    JsonResult<JsonTypeAnnotation> object = ReadTypeAnnotation(map);
    ASSERT_TRUE(object);
    EXPECT_EQ(object.Value().typeName, "Map");
    // For the object form the content is the annotated value itself, compared here by address, so
    // map has to outlive the annotation.
    EXPECT_EQ(object.Value().content, &map);

    JsonValue plain = Read("3");
    EXPECT_TRUE(ReadTypeAnnotation(plain).Value().typeName.empty());

    JsonValue badType = Read("{\"$type\":3}");
    EXPECT_FALSE(ReadTypeAnnotation(badType));
    JsonValue extra = Read("{\"$content\":1,\"$type\":\"T\",\"x\":2}");
    EXPECT_FALSE(ReadTypeAnnotation(extra));
}

TEST(JsonTypeTableTest, ResolvesOnlyRegisteredNames) {
    JsonTypeTable<int> table;
    EXPECT_TRUE(table.Register("System.Int32", 1));
    EXPECT_TRUE(table.Register("System.String", 2));
    EXPECT_FALSE(table.Register("System.Int32", 3));
    EXPECT_EQ(table.Resolve("System.String").Value(), 2);
    JsonResult<int> unknown = table.Resolve("System.Diagnostics.Process");
    ASSERT_FALSE(unknown);
    EXPECT_NE(unknown.Error().find("System.Diagnostics.Process"), std::string::npos);
}

// Each visited pair becomes "key=value", with an integer key turned into text, so Key 3 with Value
// 1 gives "3=1". The values in the test maps must be integers.
std::vector<std::string> Entries(const JsonValue& map, bool* ok = nullptr) {
    std::vector<std::string> seen;
    JsonStatus status = ForEachMapEntry(map, [&](const JsonValue& key, const JsonValue& value) -> JsonStatus {
        seen.push_back((key.AsString() ? *key.AsString() : std::to_string(*key.AsInteger())) + "=" +
                       std::to_string(*value.AsInteger()));
        return JsonDone{};
    });
    if (ok) *ok = static_cast<bool>(status);
    return seen;
}

TEST(JsonMapFormTest, BothFormsInStoredOrder) {
    using Strings = std::vector<std::string>;
    EXPECT_EQ(Entries(Read("{\"b\":2,\"a\":1,\"$type\":\"Map\"}")), (Strings{"b=2", "a=1"}));
    // The second entry stores Value before Key and still gives "1=2": the members are found by
    // name, not by position.
    EXPECT_EQ(Entries(Read("[{\"Key\":3,\"Value\":1},{\"Value\":2,\"Key\":1}]")), (Strings{"3=1", "1=2"}));
    EXPECT_TRUE(Entries(Read("{}")).empty());
    bool ok = true;
    Entries(Read("[{\"Key\":3}]"), &ok);
    EXPECT_FALSE(ok);
    Entries(Read("[1]"), &ok);
    EXPECT_FALSE(ok);
    Entries(Read("\"map\""), &ok);
    EXPECT_FALSE(ok);
}

}  // namespace
