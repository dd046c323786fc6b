#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

class TransformTest : public testing_support::EngineTest {
protected:
    TransformTest() {
        AddScene("Main");
        LoadNow("Main");
    }

    // Four levels, each moved, turned and scaled unevenly, so rounding differs at every step.
    static Transform* MakeChain() {
        engine::GameObject* object = nullptr;
        for (int level = 0; level < 4; ++level) {
            object = engine::GameObject::Create("Level", object);
            Transform* transform = object->GetTransform();
            const float f = static_cast<float>(level) + 1.3f;
            transform->SetLocalPosition({0.7f * f, -1.9f / f, 3.1f});
            transform->SetLocalRotation(Quaternion::Euler(17.0f * f, -33.0f / f, 71.0f));
            transform->SetLocalScale({1.1f * f, 0.9f, 1.7f / f});
        }
        return object->GetTransform();
    }

    // The origin by its definition: the parent's origin plus the local position scaled and turned
    // as the parent is.
    static Vector3 OriginOf(const Transform& transform) {
        const Transform* parent = transform.GetParent();
        if (!parent) return transform.LocalPosition();
        return OriginOf(*parent) + parent->Rotation() * Vector3::Scale(parent->LossyScale(), transform.LocalPosition());
    }
};

// The one-pass placement must be exactly what the parent-by-parent answers give, or a painter
// using it would draw elsewhere than the engine places things.
TEST_F(TransformTest, WorldPlacementIsExactlyThePositionRotationAndScale) {
    const Transform* transform = MakeChain();
    const Transform::WorldPlacement world = transform->World();
    EXPECT_EQ(world.position, OriginOf(*transform));
    EXPECT_EQ(world.rotation, transform->Rotation());
    EXPECT_EQ(world.scale, transform->LossyScale());
    EXPECT_EQ(transform->Position(), world.position);

    const Vector3 local{0.25f, -4.5f, 2.0f};
    const Vector3 expected =
        OriginOf(*transform) + transform->Rotation() * Vector3::Scale(transform->LossyScale(), local);
    EXPECT_EQ(world.TransformPoint(local), expected);
    EXPECT_EQ(transform->TransformPoint(local), expected);
}

}  // namespace
