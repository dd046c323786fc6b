/*
 * Tests Serializer in both directions against a small registry of fixture types. MakeFixture
 * describes those types by name, the SerializerTest constructor installs the registry for each
 * test, and Text turns a value into JSON while reporting any error. The tests move from plain
 * values to maps, boxed values with "$type", records and shared objects. Written texts are mostly
 * compared in full, so a change in member order, number format or type name shows up as a failure.
 */
#include "framework/serialization/Serializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/time/DateTime.h"
#include "framework/core/ProgramTypes.h"
#include "framework/serialization/OrderedMap.h"

namespace {

// Held by the current engine::Runtime and reached through Record::Shared, so the count belongs to
// a runtime and not to the process.
struct CounterState {
    int count = 0;
};

using namespace Vorn::Serialization;
using StringMap = Vorn::OrderedMap<std::string, BoxedValue>;
using IntFlags = Vorn::OrderedMap<int, bool>;
using ShopLevels = Vorn::OrderedMap<std::string, int>;

// ---- Fixture types: a record with every member kind, a base and a derived class, a node of
// a shared graph and a two-float vector that is not reflected.

struct Point {
    // The zeros matter when reading: a text that gives only y must leave x at 0.
    float x = 0;
    float y = 0;
};

// Base class for the polymorphic tests. A shared_ptr<Shape> may hold a Circle, and the writer then
// has to name the real type.
class Shape : public engine::Reflected {
    VORN_CLASS(Shape, engine::Reflected)
public:
    std::string name = "shape";
};

// Written with its own radius first and the inherited name after it. The registry entry lists only
// radius; name comes from the entry of Shape.
class Circle : public Shape {
    VORN_CLASS(Circle, Shape)
public:
    double radius = 1.5;
};

// The shared_ptr link lets one node sit in several places, or point to itself, which is what the
// "$id"/"$ref" and loop tests need.
class Node : public engine::Reflected {
    VORN_CLASS(Node, engine::Reflected)
public:
    int id = 0;
    std::shared_ptr<Node> next;
};

// Mixes members that are stored with members that are not. What counts is how MakeFixture
// registers each one, since every member is public in C++. Defaults such as level 3 and hidden "h"
// are told apart from values that were read.
class Record : public engine::Reflected {
    VORN_CLASS(Record, engine::Reflected)
public:
    // Level and SetLevel form a readable and writable property over the level field, so the value
    // appears in JSON as "Level" and not as "level".
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    // Registered without a setter. It does not appear in the written text, as a read could not put
    // it back.
    int Doubled() const { return level * 2; }

    std::int64_t big = 0;
    std::vector<int> counts;
    Vorn::OrderedMap<std::int32_t, bool> flags;
    Point point;
    std::shared_ptr<Shape> shape;
    int level = 3;
    std::string secret = "s";
    std::string hidden = "h";
    // Returns a reference into the current runtime's state, so a Runtime must exist when it is
    // called. It is registered as a static field and is not part of a record's text.
    static int& Shared() { return engine::Runtime::Current().State<CounterState>().count; }
};

// Builds a fresh registry on each call. The names given here are the ones that appear in "$type"
// and in error messages, so renaming one changes the expected texts.
std::shared_ptr<engine::TypeRegistry> MakeFixture() {
    auto registry = std::make_shared<engine::TypeRegistry>("Fixture");
    Vorn::Core::RegisterProgramTypes(*registry, [](engine::TypeRegistry& types) {
        types.Class<Point>("Fixture.Point").Field("x", &Point::x).Field("y", &Point::y);
        types.Class<Shape>("Fixture.Shape").Field("name", &Shape::name);
        types.Class<Circle>("Fixture.Circle").Field("radius", &Circle::radius);
        types.Class<Node>("Fixture.Node").Field("id", &Node::id).Field("next", &Node::next);
        // NonPublic keeps level and hidden out of the JSON, while Serialized brings secret back
        // in. Fields are written in the order they are registered here; the Level property comes
        // out ahead of them although it is added later.
        types.Class<Record>("Fixture.Record")
            .Field("big", &Record::big)
            .Field("counts", &Record::counts)
            .Field("flags", &Record::flags)
            .Field("point", &Record::point)
            .Field("shape", &Record::shape)
            .Field("level", &Record::level).NonPublic()
            .Field("secret", &Record::secret).NonPublic().Serialized()
            .Field("hidden", &Record::hidden).NonPublic()
            .StaticField("Shared", &Record::Shared)
            .Property("Level", &Record::Level, &Record::SetLevel)
            .Property("Doubled", &Record::Doubled);
    });
    // Finish returns a list that must be empty for the fixture to be usable; a failure here shows
    // up in each test that uses it.
    EXPECT_TRUE(registry->Finish().empty());
    return registry;
}

// Gives each test its own runtime and registry, since GoogleTest constructs a new fixture object
// per test.
class SerializerTest : public ::testing::Test {
protected:
    // The runtime member is constructed before this body runs, so it already exists when log
    // capture is switched on and the registry is installed.
    SerializerTest() {
        engine::Log::SetCapture(true);
        engine::UseTypeRegistry(MakeFixture());
    }

    // A failed write is reported with its error and gives "<error>", so the caller's comparison
    // fails too and the test can go on. Tests that expect a failure must call
    // Serializer::Serialize themselves.
    template <class T>
    std::string Text(const T& value) {
        JsonResult<std::string> text = Serializer::Serialize(value);
        EXPECT_TRUE(text) << text.Error();
        return text ? text.Value() : std::string("<error>");
    }

    // Must stay a member: it has to live through the whole test body, and its construction has to
    // come before the constructor's statements.
    engine::Runtime runtime;
};

// ---- Plain values both ways

TEST_F(SerializerTest, PlainValuesWriteTheStoredTexts) {
    EXPECT_EQ(Text(5), "5");
    EXPECT_EQ(Text(-42), "-42");
    EXPECT_EQ(Text(std::int64_t{123456789012345}), "123456789012345");
    // A whole double keeps ".0", which sets it apart from the integer 5 above.
    EXPECT_EQ(Text(5.0), "5.0");
    EXPECT_EQ(Text(1500.0), "1500.0");
    // The sum is 0.30000000000000004 as a double; rounded to 15 significant digits it is 0.3.
    EXPECT_EQ(Text(0.1 + 0.2), "0.3");
    // Also 15 significant digits: 1.23456789012345678 rounds to 1.23456789012346, with the
    // exponent carrying the scale.
    EXPECT_EQ(Text(123456789012345678.0), "1.23456789012346E+17");
    EXPECT_EQ(Text(1.5e30), "1.5E+30");
    // Formatted as a float. Widened to double first, the value would show digits such as
    // 0.100000001490116.
    EXPECT_EQ(Text(0.1f), "0.1");
    // Written as a bare word, which standard JSON does not have.
    EXPECT_EQ(Text(std::nan("")), "NaN");
    EXPECT_EQ(Text(true), "true");
    EXPECT_EQ(Text(std::string("Forge")), "\"Forge\"");
    EXPECT_EQ(Text(std::string("a\"b")), "\"a\\\"b\"");
    EXPECT_EQ(Text(std::string("\xC3\xA9")), "\"\\u00e9\"");
    EXPECT_EQ(Text(std::string()), "\"\"");
    EXPECT_EQ(Text(std::vector<std::string>{"a", "b"}), "[\"a\",\"b\"]");
    EXPECT_EQ(Text(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(Text(engine::DateTime(2024, 5, 1, 13, 4, 9)), "\"2024-05-01T13:04:09\"");
}

TEST_F(SerializerTest, NullGivesTheEmptyText) {
    // This holds for a null at the top level. A null inside a record is written as null, as with a
    // Node's next.
    EXPECT_EQ(Text(std::shared_ptr<Shape>()), "");
    EXPECT_EQ(Text(BoxedValue()), "");
}

TEST_F(SerializerTest, ReadingConvertsNumbersAndRefusesOtherKinds) {
    // A fraction is rounded to the nearest integer, not cut off: 7.6 gives 8.
    EXPECT_EQ(Serializer::Deserialize<int>("7.6").Value(), 8);
    EXPECT_EQ(Serializer::Deserialize<int>("5.0").Value(), 5);
    EXPECT_EQ(Serializer::Deserialize<int>("2.5").Value(), 2);  // ties to even
    EXPECT_EQ(Serializer::Deserialize<double>("3").Value(), 3.0);
    EXPECT_EQ(Serializer::Deserialize<float>("0.1").Value(), 0.1f);
    EXPECT_EQ(Serializer::Deserialize<std::string>("\"\\u00e9\"").Value(), "\xC3\xA9");
    EXPECT_EQ(Serializer::Deserialize<engine::DateTime>("\"2024-05-01T13:04:09\"").Value(),
              engine::DateTime(2024, 5, 1, 13, 4, 9));
    // The offset is taken away to reach UTC: 13:04:09 at +02:00 becomes 11:04:09, and the fraction
    // .5 becomes 500 milliseconds.
    EXPECT_EQ(Serializer::Deserialize<engine::DateTime>("\"2024-05-01T13:04:09.5+02:00\"").Value(),
              engine::DateTime(2024, 5, 1, 11, 4, 9, 500));

    // A quoted number is not converted, and 3000000000 is above the int maximum of 2147483647.
    // Each refused text must also come with a message.
    for (const char* text : {"\"7\"", "", "abc", "true", "null", "3000000000", "[1]"}) {
        JsonResult<int> read = Serializer::Deserialize<int>(text);
        EXPECT_FALSE(read) << text;
        if (!read) {
            EXPECT_FALSE(read.Error().empty());
        }
    }
    // No conversion between kinds: 1 is not taken as true, and a number is not turned into a
    // string.
    EXPECT_FALSE(Serializer::Deserialize<bool>("1"));
    EXPECT_FALSE(Serializer::Deserialize<std::string>("5"));
    // The text has the right shape, but month 13 does not exist, so the parts are checked as well
    // as the pattern.
    EXPECT_FALSE(Serializer::Deserialize<engine::DateTime>("\"2024-13-01T00:00:00\""));
    EXPECT_FALSE(Serializer::Deserialize<engine::DateTime>("\"yesterday\""));
}

// ---- Maps

TEST_F(SerializerTest, MapsWriteAsObjectsWithStringKeysElseAsKeyValueArrays) {
    EXPECT_EQ(Text(Vorn::OrderedMap<int, std::string>{{1, "x"}}), "[{\"Key\":1,\"Value\":\"x\"}]");
    EXPECT_EQ(Text(Vorn::OrderedMap<std::string, int>{{"a", 1}}), "{\"a\":1}");
    // An empty map is written as {} even with int keys, where a filled one would be an array. The
    // reader must therefore accept an object for such maps.
    EXPECT_EQ(Text(Vorn::OrderedMap<int, bool>{}), "{}");
    EXPECT_EQ(Text(Vorn::OrderedMap<std::string, int>{}), "{}");

    StringMap plain;
    // The declared value type is BoxedValue, so each value has to carry its own type name. A plain
    // value has no members to put "$type" among and is wrapped, with the value itself under
    // "$content".
    plain.Set("k1", BoxedValue::Of(3));
    plain.Set("k2", BoxedValue::Of(std::string("s")));
    EXPECT_EQ(Text(plain), "{\"k1\":{\"$content\":3,\"$type\":\"System.Int32\"},\"k2\":{\"$content\":\"s\",\"$type\":\"System.String\"}}");
}

TEST_F(SerializerTest, MapsReadBackInEitherForm) {
    auto byInt = Serializer::Deserialize<IntFlags>("[{\"Key\":3,\"Value\":true},{\"Key\":1,\"Value\":false}]");
    ASSERT_TRUE(byInt) << byInt.Error();
    EXPECT_EQ(byInt.Value(), (IntFlags{{3, true}, {1, false}}));
    // JSON member names are strings, so the key "3" has to be parsed into the int 3.
    auto fromObject = Serializer::Deserialize<IntFlags>("{\"3\":true}");
    ASSERT_TRUE(fromObject) << fromObject.Error();
    EXPECT_EQ(*fromObject.Value().Find(3), true);
    EXPECT_TRUE(Serializer::Deserialize<IntFlags>("{}").Value().Empty());
    // "x" cannot be parsed as an int key, and an array entry without Value is incomplete; both
    // fail the read instead of being skipped.
    EXPECT_FALSE(Serializer::Deserialize<IntFlags>("{\"x\":true}"));
    EXPECT_FALSE(Serializer::Deserialize<IntFlags>("[{\"Key\":1}]"));
}

// ---- Plain objects and "$type"

TEST_F(SerializerTest, SaveStateShapedMapRoundTripsEveryKindWithItsTypeName) {
    StringMap entries;
    entries.Set("MergeManagerLastShop", BoxedValue::Of(3));
    entries.Set("flag", BoxedValue::Of(true));
    entries.Set("gold", BoxedValue::Of(1500.0));
    entries.Set("names", BoxedValue::Of(std::vector<std::string>{"a"}));
    entries.Set("shops", BoxedValue::Of(Vorn::OrderedMap<std::string, int>{{"weaponDravo", 5}}));
    // This suffix follows each type argument inside a generic name, while the outer type name goes
    // without it. It is part of the stored text and must match exactly.
    const std::string system = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    const std::string text = Text(entries);
    // A list is a JSON array and needs the "$content" wrapper. The string-keyed map is already a
    // JSON object, so "$type" is placed after its own entries.
    EXPECT_EQ(text, "{\"MergeManagerLastShop\":{\"$content\":3,\"$type\":\"System.Int32\"},"
                    "\"flag\":{\"$content\":true,\"$type\":\"System.Boolean\"},"
                    "\"gold\":{\"$content\":1500.0,\"$type\":\"System.Double\"},"
                    "\"names\":{\"$content\":[\"a\"],\"$type\":\"System.Collections.Generic.List`1[[System.String" + system + "]]\"},"
                    "\"shops\":{\"weaponDravo\":5,\"$type\":\"System.Collections.Generic.Dictionary`2[[System.String" + system +
                        "],[System.Int32" + system + "]]\"}}");

    JsonResult<StringMap> back = Serializer::Deserialize<StringMap>(text);
    ASSERT_TRUE(back) << back.Error();
    // As must name exactly the type that was put in: int for System.Int32, double for
    // System.Double. Find gives a pointer, and a missing key would be a null dereference here.
    EXPECT_EQ(*back.Value().Find("MergeManagerLastShop")->As<int>(), 3);
    EXPECT_EQ(*back.Value().Find("flag")->As<bool>(), true);
    EXPECT_EQ(*back.Value().Find("gold")->As<double>(), 1500.0);
    EXPECT_EQ(*back.Value().Find("names")->As<std::vector<std::string>>(), std::vector<std::string>{"a"});
    EXPECT_EQ(*back.Value().Find("shops")->As<ShopLevels>()->Find("weaponDravo"), 5);
    // Writing the result again must give the same text, which shows that types and order both came
    // through the read.
    EXPECT_EQ(Text(back.Value()), text);
}

TEST_F(SerializerTest, TypeNamesResolveOnlyToRegisteredTypesThatFitTheSlot) {
    // Each row pairs a text with a fragment its error must contain, so a read that fails for
    // another reason does not pass. The rows cover an unknown name, known types that cannot be
    // read, a missing name and content that does not match its named type.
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
    JsonResult<std::shared_ptr<Shape>> circle = Serializer::Deserialize<std::shared_ptr<Shape>>("{\"name\":\"c\",\"radius\":2.0,\"$type\":\"Fixture.Circle\"}");
    ASSERT_TRUE(circle) << circle.Error();
    ASSERT_NE(dynamic_cast<Circle*>(circle.Value().get()), nullptr);
    EXPECT_EQ(dynamic_cast<Circle*>(circle.Value().get())->radius, 2.0);
    // Fixture.Node is registered but does not derive from Shape, so it cannot go into this
    // pointer.
    EXPECT_FALSE(Serializer::Deserialize<std::shared_ptr<Shape>>("{\"$type\":\"Fixture.Node\"}"));
    // A plain JSON value without a type name keeps its JSON kind.
    JsonResult<BoxedValue> number = Serializer::Deserialize<BoxedValue>("12");
    ASSERT_TRUE(number);
    // With no declared type to go by, a whole number is held as a 64-bit integer, so As asks for
    // std::int64_t and not int.
    EXPECT_EQ(*number.Value().As<std::int64_t>(), 12);
}

// ---- Records

TEST_F(SerializerTest, RecordsWriteTheirStoredMembersInOrder) {
    // Three members are missing from the expected text: hidden and level, which are NonPublic, and
    // Doubled, which has no setter. secret is NonPublic too but is marked Serialized, so it is
    // there.
    Record record;
    record.big = 1;
    record.counts = {4};
    record.flags.Set(3, true);
    record.point = {1.0f, 2.5f};
    record.shape = std::make_shared<Circle>();
    EXPECT_EQ(Text(record), "{\"Level\":3,\"big\":1,\"counts\":[4],\"flags\":[{\"Key\":3,\"Value\":true}],"
                            "\"point\":{\"x\":1.0,\"y\":2.5},"
                            "\"shape\":{\"radius\":1.5,\"name\":\"shape\",\"$type\":\"Fixture.Circle\"},\"secret\":\"s\"}");
    record.shape = std::make_shared<Shape>();
    EXPECT_NE(Text(record).find("\"shape\":{\"name\":\"shape\"}"), std::string::npos);
    // The top level is written as its own type, without a name.
    EXPECT_EQ(Text(std::shared_ptr<Shape>(std::make_shared<Circle>())), "{\"radius\":1.5,\"name\":\"shape\"}");
}

TEST_F(SerializerTest, RecordsReadPresentMembersAndKeepTheRest) {
    // "$type" stands first in the shape object here, while the writer puts it last, so the reader
    // must not depend on its place.
    JsonResult<Record> read = Serializer::Deserialize<Record>(
        "{\"Level\":9,\"counts\":[1,2],\"point\":{\"y\":4.0},\"unknown\":1,\"hidden\":\"x\",\"secret\":\"t\","
        "\"shape\":{\"$type\":\"Fixture.Circle\",\"radius\":3}}");
    ASSERT_TRUE(read) << read.Error();
    const Record& record = read.Value();
    // The value arrives through the "Level" property, since the level field itself is not stored.
    EXPECT_EQ(record.level, 9);
    EXPECT_EQ(record.counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(record.point.x, 0.0f);
    EXPECT_EQ(record.point.y, 4.0f);
    EXPECT_EQ(record.hidden, "h");  // not stored, so not read
    EXPECT_EQ(record.secret, "t");
    ASSERT_NE(dynamic_cast<Circle*>(record.shape.get()), nullptr);
    EXPECT_EQ(record.shape->name, "shape");  // its starting value

    // The text "a" does not fit a vector of int; the error gives the path down to the member, not
    // just the kind mismatch.
    JsonResult<Record> wrongMember = Serializer::Deserialize<Record>("{\"counts\":[\"a\"]}");
    ASSERT_FALSE(wrongMember);
    EXPECT_NE(wrongMember.Error().find("Fixture.Record.counts"), std::string::npos) << wrongMember.Error();
    EXPECT_FALSE(Serializer::Deserialize<Record>("[]"));
}

// ---- Shared objects

TEST_F(SerializerTest, SharedObjectsWriteOnceAndReadBackShared) {
    // Only an object met more than once gets an "$id". The first meeting writes it in full, the
    // second writes just a "$ref", and the third node, used once, has neither.
    auto shared = std::make_shared<Node>();
    shared->id = 7;
    std::vector<std::shared_ptr<Node>> nodes{shared, shared, std::make_shared<Node>()};
    const std::string text = Text(nodes);
    EXPECT_EQ(text, "[{\"$id\":\"1\",\"id\":7,\"next\":null},{\"$ref\":\"1\"},{\"id\":0,\"next\":null}]");

    auto back = Serializer::Deserialize<std::vector<std::shared_ptr<Node>>>(text);
    ASSERT_TRUE(back) << back.Error();
    ASSERT_EQ(back.Value().size(), 3u);
    EXPECT_EQ(back.Value()[0], back.Value()[1]);
    EXPECT_NE(back.Value()[0], back.Value()[2]);
    EXPECT_EQ(back.Value()[0]->id, 7);
}

TEST_F(SerializerTest, ACycleIsAnErrorNotACrash) {
    auto node = std::make_shared<Node>();
    // From here on the node keeps itself alive, and a writer that simply followed next would never
    // end.
    node->next = node;
    JsonResult<std::string> text = Serializer::Serialize(node);
    ASSERT_FALSE(text);
    EXPECT_NE(text.Error().find("loop"), std::string::npos);
    // Breaks the ownership loop so the node can be freed.
    node->next.reset();

    // "$ref" may point to an object that has been read in full, not to one that is still open
    // around it.
    EXPECT_FALSE(Serializer::Deserialize<std::shared_ptr<Node>>("{\"$id\":\"1\",\"next\":{\"$ref\":\"1\"}}"));
}

TEST_F(SerializerTest, UnregisteredRecordsAreErrors) {
    // Declared inside the test and never added to the registry, so the writer has no members to
    // work from.
    struct Unknown {
        int a = 0;
    };
    EXPECT_FALSE(Serializer::Serialize(Unknown{}));
    // A plain object must name its type, so its type must be registered; at the top it needs no name.
    StringMap entries;
    entries.Set("a", BoxedValue::Of(std::vector<std::int64_t>{1}));
    EXPECT_FALSE(Serializer::Serialize(entries));
    EXPECT_EQ(Text(BoxedValue::Of(std::vector<std::int64_t>{1})), "[1]");
}

TEST_F(SerializerTest, DeserializeByTypeGivesABoxedValue) {
    // Finds the type in the registry the fixture constructor installed.
    const engine::TypeInfo* type = engine::CurrentTypeRegistry()->FindByFullName("Fixture.Circle");
    ASSERT_NE(type, nullptr);
    JsonResult<BoxedValue> read = Serializer::Deserialize(*type, "{\"radius\":4.0}");
    ASSERT_TRUE(read) << read.Error();
    // As gives null when the box does not hold the requested type, so it is checked before radius
    // is read.
    ASSERT_NE(read.Value().As<Circle>(), nullptr);
    EXPECT_EQ(read.Value().As<Circle>()->radius, 4.0);
    EXPECT_FALSE(Serializer::Deserialize(*type, "{\"radius\":\"big\"}"));
}

}  // namespace
