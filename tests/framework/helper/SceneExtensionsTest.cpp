/*
 * Checks three groups of scene-graph helpers against real GameObject hierarchies: world-space
 * edits of a transform under a scaled or rotated parent, the slash-joined path of an object, and
 * the search for a component up the parent chain. The fixture loads one scene named Main before
 * each test, and the tests build their objects after that. Expected values are world-space
 * results, so a helper that wrote its input straight into local space would fail wherever the
 * parent is not at identity.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/helper/ComponentExtensions.h"
#include "framework/helper/SceneObjectExtensions.h"
#include "framework/helper/TransformExtensions.h"
#include "support/EngineTest.h"
#include "support/engine/math/MathTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using testing_support::ExpectNear;
using Vorn::Helper::ComponentExtensions;
using Vorn::Helper::SceneObjectExtensions;
using Vorn::Helper::TransformExtensions;

class SceneExtensionsTest : public testing_support::EngineTest {
protected:
    SceneExtensionsTest() {
        AddScene("Main");
        LoadNow("Main");
    }
};

TEST_F(SceneExtensionsTest, SyncToTakesTheOthersWorldPlacementAndScaleButKeepsItsParent) {
    GameObject* ownParent = GameObject::Create("OwnParent");
    ownParent->GetTransform()->SetLocalPosition({5, 0, 0});
    ownParent->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* follower = GameObject::Create("Follower", ownParent);

    // The leader's world placement is worked out through its parent: local (1, 0, 0) scaled by 3
    // is (3, 0, 0), turned 90 degrees about z is (0, 3, 0), and moved by (0, 10, 0) is (0, 13, 0).
    // Its world scale is (3, 6, 3).
    GameObject* otherParent = GameObject::Create("OtherParent");
    otherParent->GetTransform()->SetLocalPosition({0, 10, 0});
    otherParent->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    otherParent->GetTransform()->SetLocalScale({3, 3, 3});
    GameObject* leader = GameObject::Create("Leader", otherParent);
    leader->GetTransform()->SetLocalPosition({1, 0, 0});
    leader->GetTransform()->SetLocalScale({1, 2, 1});

    // To match under a parent at (5, 0, 0) with scale 2, the follower needs local position (-2.5,
    // 6.5, 0) and local scale (1.5, 3, 1.5).
    TransformExtensions::SyncTo(*follower->GetTransform(), *leader->GetTransform());

    EXPECT_EQ(follower->GetParent(), ownParent);
    ExpectNear(follower->GetTransform()->Position(), leader->GetTransform()->Position());
    ExpectNear(follower->GetTransform()->LossyScale(), leader->GetTransform()->LossyScale());
    const engine::Quaternion rotation = follower->GetTransform()->Rotation();
    const engine::Quaternion expected = leader->GetTransform()->Rotation();
    // A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1
    // and only its size is compared.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(rotation, expected)), 1.0f, 1e-5f);
}

TEST_F(SceneExtensionsTest, SetPosReplacesOneWorldCoordinateUnderAnyParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalPosition({1, 2, 3});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    engine::Transform* child = GameObject::Create("Child", parent)->GetTransform();
    child->SetLocalPosition({1, 1, 1});  // world (3, 4, 5)

    // The calls build on each other, so each check also shows that the two other coordinates
    // stayed put. World x of -1 means local x of (-1 - 1) / 2 = -1.
    TransformExtensions::SetPosX(*child, -1);
    ExpectNear(child->Position(), {-1, 4, 5});
    TransformExtensions::SetPosY(*child, 0);
    ExpectNear(child->Position(), {-1, 0, 5});
    TransformExtensions::SetPosZ(*child, 9);
    ExpectNear(child->Position(), {-1, 0, 9});
}

TEST_F(SceneExtensionsTest, SceneObjectPathNamesTheAncestorsFromTheRootDown) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", root);
    GameObject* leaf = GameObject::Create("Leaf", middle);
    EXPECT_EQ(SceneObjectExtensions::GetSceneObjectPath(*root), "Root");
    EXPECT_EQ(SceneObjectExtensions::GetSceneObjectPath(*middle), "Root/Middle");
    EXPECT_EQ(SceneObjectExtensions::GetSceneObjectPath(*leaf), "Root/Middle/Leaf");
}

TEST_F(SceneExtensionsTest, ComponentInParentWithInactiveSkipsSelfForInactiveAncestors) {
    GameObject* grandparent = GameObject::Create("Grandparent");
    auto* ancestorCamera = grandparent->AddComponent<engine::Camera>();
    grandparent->SetActive(false);
    GameObject* parent = GameObject::Create("Parent", grandparent);
    GameObject* self = GameObject::Create("Self", parent);
    auto* ownCamera = self->AddComponent<engine::Camera>();
    const engine::Component& probe = *self->GetTransform();

    EXPECT_EQ(ComponentExtensions::GetComponentInParent<engine::Camera>(probe, false), ownCamera);
    // With the flag set, the search starts above the probe's own object, passes the camera-less
    // parent and reaches the camera on the inactive grandparent. Without it, the probe's own
    // camera is found.
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<engine::Camera>(probe, true), ancestorCamera);
    // The grandparent has a camera itself but no parent, so skipping itself leaves nothing to
    // find.
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<engine::Camera>(*grandparent->GetTransform(), true), nullptr);
}

}  // namespace
