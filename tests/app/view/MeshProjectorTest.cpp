/*
 * Checks when MeshProjector hands back a projection it already has and when it makes a new one.
 * Project asks the shared projector, while Fresh goes round it and calls ProjectMesh directly on
 * the same mesh, placement and camera. Tests compare the returned handles to see whether the
 * projection was reused, and ExpectSame to see whether its contents are right.
 */
#include "app/view/MeshProjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class MeshProjectorTest : public testing_support::EngineTest {
protected:
    // The item hangs under a parent so that a test can move it in the world without touching its
    // own transform. The mesh is reached through the filter, and tests edit it in place.
    MeshProjectorTest() {
        AddScene("Main");
        LoadNow("Main");
        camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->GetTransform()->SetPosition({0, 0, -10});
        parent = GameObject::Create("Tile");
        filter = GameObject::Create("Item", parent)->AddComponent<engine::MeshFilter>();
        filter->sharedMesh = std::make_shared<engine::Mesh>();
        filter->sharedMesh->vertices = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0.5f}};
        filter->sharedMesh->triangles = {0, 1, 2};
    }

    app::SharedProjection Project() const {
        return app::MeshProjector::Current().Project(*filter, app::WindowProjection(*camera));
    }
    // What projecting afresh gives.
    std::optional<app::ProjectedMesh> Fresh() const {
        return app::ProjectMesh(*filter->sharedMesh, filter->GetTransform()->World(), app::WindowProjection(*camera));
    }

    engine::Camera* camera = nullptr;
    GameObject* parent = nullptr;
    engine::MeshFilter* filter = nullptr;
};

// Faces are compared by paint alone. The size check must come first because it keeps the loop
// inside both lists; on failure it leaves this helper, not the calling test.
void ExpectSame(const app::ProjectedMesh& a, const app::ProjectedMesh& b) {
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.triangles, b.triangles);
    ASSERT_EQ(a.lit.size(), b.lit.size());
    for (std::size_t i = 0; i < a.lit.size(); ++i) EXPECT_EQ(a.lit[i].paint, b.lit[i].paint);
}

TEST_F(MeshProjectorTest, AMeshAtRestIsProjectedOnce) {
    const app::SharedProjection first = Project();
    ASSERT_TRUE(first);
    ExpectSame(*first, *Fresh());
    EXPECT_EQ(Project(), first);
}

// Whatever the projection is made from changes, it is made again.
TEST_F(MeshProjectorTest, AnyChangeToWhatItIsMadeFromProjectsItAgain) {
    // Each change starts from the state the previous one left. The first three keep the same mesh
    // object, so noticing them takes more than comparing the mesh's address.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"vertex edited in place", [&] { filter->sharedMesh->vertices[1].y = 2; }},
        {"triangle edited in place",
         [&] {
             filter->sharedMesh->triangles = {2, 1, 0};
         }},
        {"vertex colours given",
         [&] {
             filter->sharedMesh->colors.assign(3, engine::Color{1, 0, 0, 1});
         }},
        {"parent moved",
         [&] {
             parent->GetTransform()->SetPosition({0.5f, 0, 0});
         }},
        {"item scaled",
         [&] {
             filter->GetTransform()->SetLocalScale({1, 1.25f, 1});
         }},
        {"camera moved",
         [&] {
             camera->GetTransform()->SetPosition({0, 0.25f, -10});
         }},
        {"camera zoomed", [&] { camera->orthographicSize = 4; }},
        {"screen resized", [&] { engine::Screen::SetResolution(540, 960); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Taken just before the change, so the difference found afterwards comes from this change
        // and not from an earlier one.
        const app::SharedProjection before = Project();
        change();
        const app::SharedProjection after = Project();
        ASSERT_TRUE(after);
        EXPECT_NE(after, before);
        ExpectSame(*after, *Fresh());
    }
}

TEST_F(MeshProjectorTest, NothingForAnEmptyMeshOrOneBehindTheCamera) {
    // The camera stands at z -10, so -20 is behind it.
    filter->GetTransform()->SetPosition({0, 0, -20});
    EXPECT_FALSE(Project());
    // Back in front of the camera, so that the second refusal can come only from the emptied mesh.
    // Its triangles still name vertices 0 to 2, which no longer exist.
    filter->GetTransform()->SetPosition({0, 0, 0});
    filter->sharedMesh->vertices.clear();
    EXPECT_FALSE(Project());
}

// A filter that a frame did not paint is let go, so meshes that are gone take no room.
TEST_F(MeshProjectorTest, WhatAFrameDidNotAskForIsLetGo) {
    const app::SharedProjection first = Project();
    Step();
    EXPECT_EQ(Project(), first);
    // After one step the projection was still there, and asking for it counted as use. Two frames
    // in a row leave one in which nobody asks, and that is enough to drop it.
    StepFrames(2);
    EXPECT_NE(Project(), first);
}

}  // namespace
