/*
 * Checks how reflected records, shared pointers and boxed values go through Serializer to JSON
 * text and back. Successful writes go through the fixture's Text helper and are mostly compared as
 * whole texts, so member order, number form and the place of "$type" are all fixed here. Tests
 * that expect a failure call Serializer directly and look at the JsonResult, whose Value is used
 * only after the result has been checked.
 */
#include "framework/serialization/Serializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/TypeRegistry.h"
#include "framework/serialization/OrderedMap.h"
#include "support/framework/serialization/SerializerFixture.h"

namespace {

using namespace Vorn::Serialization;
using testing_support::Circle;
using testing_support::Node;
using testing_support::Record;
using testing_support::SerializerTest;
using testing_support::Shape;
using StringMap = Vorn::OrderedMap<std::string, BoxedValue>;

// ---- Records

TEST_F(SerializerTest, RecordsWriteTheirStoredMembersInOrder) {
    // flags has int keys, so it is written as an array of Key/Value objects. shape is declared as
    // a Shape pointer but holds a Circle, so "$type" is added after the Circle's own members.
    Record record;
    record.big = 1;
    record.counts = {4};
    record.flags.Set(3, true);
    record.point = {1.0f, 2.5f};
    record.shape = std::make_shared<Circle>();
    EXPECT_EQ(Text(record),
              "{\"Level\":3,\"big\":1,\"counts\":[4],\"flags\":[{\"Key\":3,\"Value\":true}],"
              "\"point\":{\"x\":1.0,\"y\":2.5},"
              "\"shape\":{\"radius\":1.5,\"name\":\"shape\",\"$type\":\"Fixture.Circle\"},\"secret\":\"s\"}");
    // When the object is exactly the declared type, no "$type" is written, so the closing brace
    // follows name directly.
    record.shape = std::make_shared<Shape>();
    EXPECT_NE(Text(record).find("\"shape\":{\"name\":\"shape\"}"), std::string::npos);
    // The top level is written as its own type, without a name.
    EXPECT_EQ(Text(std::shared_ptr<Shape>(std::make_shared<Circle>())), "{\"radius\":1.5,\"name\":\"shape\"}");
}

// Members missing from the text keep their defaults, even inside a nested record: point gets y = 4
// and keeps x = 0. Unknown names are passed over without an error.
TEST_F(SerializerTest, RecordsReadPresentMembersAndKeepTheRest) {
    JsonResult<Record> read = Serializer::Deserialize<Record>(
        "{\"Level\":9,\"counts\":[1,2],\"point\":{\"y\":4.0},\"unknown\":1,\"hidden\":\"x\",\"secret\":\"t\","
        "\"shape\":{\"$type\":\"Fixture.Circle\",\"radius\":3}}");
    ASSERT_TRUE(read) << read.Error();
    const Record& record = read.Value();
    EXPECT_EQ(record.level, 9);
    EXPECT_EQ(record.counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(record.point.x, 0.0f);
    EXPECT_EQ(record.point.y, 4.0f);
    EXPECT_EQ(record.hidden, "h");  // not stored, so not read
    EXPECT_EQ(record.secret, "t");
    ASSERT_NE(dynamic_cast<Circle*>(record.shape.get()), nullptr);
    EXPECT_EQ(record.shape->name, "shape");  // its starting value

    // One bad element fails the whole read, and the error names the type and member so the place
    // can be found.
    JsonResult<Record> wrongMember = Serializer::Deserialize<Record>("{\"counts\":[\"a\"]}");
    ASSERT_FALSE(wrongMember);
    EXPECT_NE(wrongMember.Error().find("Fixture.Record.counts"), std::string::npos) << wrongMember.Error();
    EXPECT_FALSE(Serializer::Deserialize<Record>("[]"));
}

// ---- Shared objects

TEST_F(SerializerTest, SharedObjectsWriteOnceAndReadBackShared) {
    auto shared = std::make_shared<Node>();
    shared->id = 7;
    std::vector<std::shared_ptr<Node>> nodes{shared, shared, std::make_shared<Node>()};
    const std::string text = Text(nodes);
    EXPECT_EQ(text, "[{\"$id\":\"1\",\"id\":7,\"next\":null},{\"$ref\":\"1\"},{\"id\":0,\"next\":null}]");

    auto back = Serializer::Deserialize<std::vector<std::shared_ptr<Node>>>(text);
    ASSERT_TRUE(back) << back.Error();
    ASSERT_EQ(back.Value().size(), 3u);
    // These compare pointers, not contents: slots 0 and 1 must hold one object, while slot 2 holds
    // its own.
    EXPECT_EQ(back.Value()[0], back.Value()[1]);
    EXPECT_NE(back.Value()[0], back.Value()[2]);
    EXPECT_EQ(back.Value()[0]->id, 7);
}

TEST_F(SerializerTest, ACycleIsAnErrorNotACrash) {
    auto node = std::make_shared<Node>();
    node->next = node;
    JsonResult<std::string> text = Serializer::Serialize(node);
    ASSERT_FALSE(text);
    EXPECT_NE(text.Error().find("loop"), std::string::npos);
    // The node owns itself through next, so without this reset its count would never reach zero.
    node->next.reset();

    // The reference names an object whose members are still being read, so the read fails.
    EXPECT_FALSE(Serializer::Deserialize<std::shared_ptr<Node>>("{\"$id\":\"1\",\"next\":{\"$ref\":\"1\"}}"));
}

TEST_F(SerializerTest, UnregisteredRecordsAreErrors) {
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
    const engine::TypeInfo* type = engine::CurrentTypeRegistry()->FindByFullName("Fixture.Circle");
    ASSERT_NE(type, nullptr);
    // The type is known only at run time, so the caller gets the object out through As.
    JsonResult<BoxedValue> read = Serializer::Deserialize(*type, "{\"radius\":4.0}");
    ASSERT_TRUE(read) << read.Error();
    ASSERT_NE(read.Value().As<Circle>(), nullptr);
    EXPECT_EQ(read.Value().As<Circle>()->radius, 4.0);
    EXPECT_FALSE(Serializer::Deserialize(*type, "{\"radius\":\"big\"}"));
}

}  // namespace
