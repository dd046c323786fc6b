#include "app/view/MeshProjection.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Vector3;

class MeshProjectionTest : public testing_support::EngineTest {
protected:
    MeshProjectionTest() {
        AddScene("Main");
        LoadNow("Main");
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->GetTransform()->SetPosition({0, 0, -10});
    }

    app::ProjectedMesh Project(const engine::Mesh& mesh) const {
        engine::Transform::WorldPlacement placement{{}, engine::Quaternion::Identity(), {1, 1, 1}};
        const auto projected = app::ProjectMesh(mesh, placement, app::WindowProjection(*camera));
        EXPECT_TRUE(projected);
        return projected.value_or(app::ProjectedMesh{});
    }

    engine::Camera* camera = nullptr;
};

const app::MeshPaints Paints{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};

// Three faces toward the camera at depths 0, 1 and -1, and one turned away at depth 2.
engine::Mesh Layers() {
    engine::Mesh mesh;
    for (const float z : {0.0f, 1.0f, -1.0f}) {
        const auto base = static_cast<int>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), {{0, 0, z}, {0, 1, z}, {1, 0, z}});
        mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2});
    }
    mesh.vertices.insert(mesh.vertices.end(), {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}});
    mesh.triangles.insert(mesh.triangles.end(), {9, 10, 11});
    return mesh;
}

TEST_F(MeshProjectionTest, FacesTurnedAwayAreLeftOutAndTheRestGoFarToNear) {
    const app::ProjectedMesh projected = Project(Layers());
    ASSERT_EQ(projected.lit.size(), 3u);
    EXPECT_EQ(projected.lit[0].corners, (std::array<int, 3>{3, 4, 5}));
    EXPECT_EQ(projected.lit[1].corners, (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(projected.lit[2].corners, (std::array<int, 3>{6, 7, 8}));
    // Every triangle is still there for the plain fill.
    EXPECT_EQ(projected.triangles.size(), 12u);
}

// Each vertex colour stands for one paint of the profile; a face takes its corners' mean.
TEST_F(MeshProjectionTest, VertexColoursPickThePaintsAndOnlyGlowIsUnshaded) {
    struct Case {
        const char* name;
        Color vertex;
        Color expected;  // before shading
        bool shaded;
    };
    const Case cases[] = {
        {"red is the banding", {1, 0, 0, 1}, Paints.banding, true},
        {"green is the detail", {0, 1, 0, 1}, Paints.detail, true},
        {"blue is the main colour", {0, 0, 1, 1}, Paints.main, true},
        {"red and green are the glow", {1, 1, 0, 1}, Paints.glow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Mesh mesh = Layers();
        mesh.colors.assign(mesh.vertices.size(), c.vertex);
        const app::ProjectedMesh projected = Project(mesh);
        ASSERT_FALSE(projected.lit.empty());
        const app::LitTriangle& face = projected.lit.front();
        const float shade = c.shaded ? face.shade : 1.0f;
        const Color colour = app::LitColour(face, Paints, 0.5f);
        EXPECT_NEAR(colour.r, std::min(1.0f, c.expected.r * shade), 1e-5f);
        EXPECT_NEAR(colour.g, std::min(1.0f, c.expected.g * shade), 1e-5f);
        EXPECT_NEAR(colour.b, std::min(1.0f, c.expected.b * shade), 1e-5f);
        EXPECT_FLOAT_EQ(colour.a, 0.5f);
    }
    // Without vertex colours (or without one for every vertex) the mesh is all main colour.
    engine::Mesh partial = Layers();
    partial.colors.assign(2, Color{1, 0, 0, 1});
    const app::ProjectedMesh projected = Project(partial);
    const Color colour = app::LitColour(projected.lit.front(), Paints, 1.0f);
    EXPECT_EQ(colour.r, 0.0f);
    EXPECT_GT(colour.b, 0.0f);
}

// One light from the upper left and in front: a face turned to it is brighter than a face
// turned from it, and none is black.
TEST_F(MeshProjectionTest, FacesTurnedToTheLightAreBrighter) {
    engine::Mesh mesh;
    // A face leaning up-left, toward the light, and one leaning down-right, away from it.
    mesh.vertices = {{0, 0, 0}, {-0.5f, 1, 0.5f}, {1, 0.5f, 0.5f}, {0, 0, 0}, {1, 0, -0.5f}, {0, 1, -0.5f}};
    mesh.triangles = {0, 1, 2, 3, 5, 4};
    const app::ProjectedMesh projected = Project(mesh);
    ASSERT_EQ(projected.lit.size(), 2u);
    float toward = 0, away = 1;
    for (const app::LitTriangle& face : projected.lit) (face.corners[0] == 0 ? toward : away) = face.shade;
    EXPECT_GT(toward, away);
    EXPECT_GT(away, 0.3f);
    EXPECT_LE(toward, 1.0f);
}

}  // namespace
