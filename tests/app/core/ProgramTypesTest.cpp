#include <gtest/gtest.h>

#include "app/core/ProgramLists.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace {

// A class registered without its class macro would answer its base's type and lose data
// wherever the type name is stored, so the whole program list is held to the check.
TEST(ProgramTypesTest, EveryRegisteredClassHasItsClassMacro) {
    engine::Runtime runtime;
    engine::UseTypeRegistry(app::ProgramTypes());
    EXPECT_TRUE(app::ProgramTypes()->CheckClassMacros().empty());
}

TEST(ProgramTypesTest, SceneClassesKnowTheirTypesAndComponentFlag) {
    engine::Runtime runtime;
    engine::UseTypeRegistry(app::ProgramTypes());
    const engine::TypeInfo& behaviour = engine::Behaviour::StaticType();
    EXPECT_EQ(behaviour.FullName(), "Engine.Behaviour");
    EXPECT_TRUE(behaviour.IsComponent());
    EXPECT_TRUE(engine::Transform::StaticType().IsComponent());
    EXPECT_FALSE(engine::GameObject::StaticType().IsComponent());
}

}  // namespace
