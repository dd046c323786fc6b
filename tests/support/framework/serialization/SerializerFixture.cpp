/*
 * Builds a registry that holds the program's types and, on top of them, small fixture types
 * covering the member kinds the serializer has to tell apart.
 */
#include "support/framework/serialization/SerializerFixture.h"

#include "framework/core/ProgramTypes.h"

namespace testing_support {

// Each call makes a new registry, so tests do not share one.
std::shared_ptr<engine::TypeRegistry> MakeSerializerFixture() {
    auto registry = std::make_shared<engine::TypeRegistry>("Fixture");
    Vorn::Core::RegisterProgramTypes(*registry, [](engine::TypeRegistry& types) {
        types.Class<Point>("Fixture.Point").Field("x", &Point::x).Field("y", &Point::y);
        types.Class<Shape>("Fixture.Shape").Field("name", &Shape::name);
        types.Class<Circle>("Fixture.Circle").Field("radius", &Circle::radius);
        types.Class<Node>("Fixture.Node").Field("id", &Node::id).Field("next", &Node::next);
        // NonPublic and Serialized apply to the member just before them: level and hidden are
        // merely non-public, while secret is also marked serialized. Doubled has no setter, so it
        // can only be read: 6 for the default level of 3.
        types.Class<Record>("Fixture.Record")
            .Field("big", &Record::big)
            .Field("counts", &Record::counts)
            .Field("flags", &Record::flags)
            .Field("point", &Record::point)
            .Field("shape", &Record::shape)
            .Field("level", &Record::level)
            .NonPublic()
            .Field("secret", &Record::secret)
            .NonPublic()
            .Serialized()
            .Field("hidden", &Record::hidden)
            .NonPublic()
            .StaticField("Shared", &Record::Shared)
            .Property("Level", &Record::Level, &Record::SetLevel)
            .Property("Doubled", &Record::Doubled);
    });
    // Anything Finish returns fails the test, yet the registry is still handed back.
    EXPECT_TRUE(registry->Finish().empty());
    return registry;
}

}  // namespace testing_support
