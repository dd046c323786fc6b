#pragma once
// The serializer tests' fixture: a registry of fixture types over the program's own (a record
// with every member kind, a base and a derived class, a node of a shared graph and a two-float
// vector that is not reflected), and the text of a value that must serialize.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflection/Reflected.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/serialization/OrderedMap.h"
#include "framework/serialization/Serializer.h"

namespace testing_support {

struct CounterState {
    int count = 0;
};

struct Point {
    float x = 0;
    float y = 0;
};

class Shape : public engine::Reflected {
    VORN_CLASS(Shape, engine::Reflected)
public:
    std::string name = "shape";
};

class Circle : public Shape {
    VORN_CLASS(Circle, Shape)
public:
    double radius = 1.5;
};

class Node : public engine::Reflected {
    VORN_CLASS(Node, engine::Reflected)
public:
    int id = 0;
    std::shared_ptr<Node> next;
};

class Record : public engine::Reflected {
    VORN_CLASS(Record, engine::Reflected)
public:
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    int Doubled() const { return level * 2; }

    std::int64_t big = 0;
    std::vector<int> counts;
    Vorn::OrderedMap<std::int32_t, bool> flags;
    Point point;
    std::shared_ptr<Shape> shape;
    int level = 3;
    std::string secret = "s";
    std::string hidden = "h";
    static int& Shared() { return engine::Runtime::Current().State<CounterState>().count; }
};

// The fixture types registered after the program's, finished.
std::shared_ptr<engine::TypeRegistry> MakeSerializerFixture();

class SerializerTest : public ::testing::Test {
protected:
    SerializerTest() {
        engine::Log::SetCapture(true);
        engine::UseTypeRegistry(MakeSerializerFixture());
    }

    template <class T>
    std::string Text(const T& value) {
        Vorn::Serialization::JsonResult<std::string> text = Vorn::Serialization::Serializer::Serialize(value);
        EXPECT_TRUE(text) << text.Error();
        return text ? text.Value() : std::string("<error>");
    }

    engine::Runtime runtime;
};

}  // namespace testing_support
