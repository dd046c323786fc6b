/*
 * Checks cameras, renderer bounds and materials on a small scene. The fixture loads the scene and
 * puts a main camera at z = -10, so the world origin lies 10 units in front of it. The tests then
 * convert points, change what decides the main camera, or read a renderer's box and material.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/engine/math/MathTestSupport.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;
using testing_support::ExpectNear;

// Each coordinate is compared within this.
constexpr float kTolerance = 1e-3f;

class CameraTest : public testing_support::EngineTest {
protected:
    CameraTest() {
        // The scene is loaded before the camera is made, so the camera belongs to it and goes away
        // when another scene is loaded.
        AddScene("Main");
        LoadNow("Main");
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        camera->isMainCamera = true;
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewportWithTheScreensSize) {
    // The screen starts as 1080 by 1920, so the origin lands in its middle at 540, 960. The third
    // number is the distance from the camera: 0 - (-10) = 10.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, kTolerance);
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10}, kTolerance);
    const Vector3 world{1.5f, -2.0f, 3.0f};
    // The way back works because the screen point still carries its depth.
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, kTolerance);
    const engine::Ray ray = camera->ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.direction, {0, 0, 1}, kTolerance);

    engine::Screen::SetResolution(1920, 1080);
    // Nothing tells the camera about the new resolution; it follows the screen by itself.
    EXPECT_EQ(camera->PixelWidth(), 1920);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {960, 540, 10}, kTolerance);

    camera->orthographic = true;
    camera->orthographicSize = 5;
    // The orthographic size is half the height of the view. With size 5, a point at y = 5
    // therefore lies on the top edge, at pixel 1080.
    ExpectNear(camera->WorldToScreenPoint({0, 5, 0}), {960, 1080, 10}, kTolerance);
    ExpectNear(camera->ViewportToScreenPoint({1, 1, 0}), {1920, 1080, 0}, kTolerance);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneMarkedMain) {
    Camera* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    // The other camera is enabled but not marked, and there is no fallback to it.
    EXPECT_EQ(Camera::Main(), nullptr);
    other->isMainCamera = true;
    EXPECT_EQ(Camera::Main(), other);
    // The camera component stays enabled; an inactive object is enough to rule it out.
    other->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// Main() is the first main camera of the active objects in scene order, whatever the order the
// cameras were made in, and follows every change to that order or to what counts.
TEST_F(CameraTest, TheMainCameraFollowsSceneOrderThroughEveryChange) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* inner = GameObject::Create("Inner", holder);
    Camera* later = GameObject::Create("Later")->AddComponent<Camera>();
    later->isMainCamera = true;
    // Made after `later` but placed before it: scene order visits Camera, Holder, Inner, then
    // Later. Creation order would give a different answer.
    Camera* nested = inner->AddComponent<Camera>();
    nested->isMainCamera = true;
    Camera* added = nullptr;
    // Gives the table an address to refer to when no main camera is expected.
    Camera* const none = nullptr;
    ASSERT_EQ(Camera::Main(), camera);

    struct Change {
        const char* what;
        std::function<void()> apply;
        // A pointer to the variable, not its value, because `added` is still null when the table
        // is built and is set only when its change runs.
        Camera* const* expected;
    };
    // The changes build on each other, so their order must stay. After the third, `camera` is
    // unmarked for the rest of the test. The fourth leaves nobody: `later` is inactive and
    // `nested` sits below an inactive parent. Once `later` is a child of the first object, it
    // comes before `nested` even with Holder active again.
    const std::vector<Change> changes{
        {"a later root moved first", [&] { later->GetGameObject()->SetSiblingIndex(0); }, &later},
        {"its object deactivated", [&] { later->GetGameObject()->SetActive(false); }, &camera},
        {"the first one unmarked", [&] { camera->isMainCamera = false; }, &nested},
        {"the nested one's parent deactivated", [&] { holder->SetActive(false); }, &none},
        {"the later root active again", [&] { later->GetGameObject()->SetActive(true); }, &later},
        {"the later root put under the first", [&] { later->GetGameObject()->SetParent(camera->GetGameObject()); },
         &later},
        {"the nested one's parent active again", [&] { holder->SetActive(true); }, &later},
        {"the later one disabled", [&] { later->SetEnabled(false); }, &nested},
        {"a camera added on the first object",
         [&] {
             added = camera->GetGameObject()->AddComponent<Camera>();
             added->isMainCamera = true;
         },
         &added},
        {"that camera destroyed", [&] { engine::Destroy(added); }, &nested},
    };
    for (const Change& change : changes) {
        change.apply();
        Step();
        // The description tells which change failed, since all of them share this check.
        EXPECT_EQ(Camera::Main(), *change.expected) << change.what;
    }
}

TEST_F(CameraTest, ASceneCameraComesBeforeOneKeptAcrossLoads) {
    GameObject* kept = GameObject::Create("Kept");
    kept->KeepAcrossSceneLoads();
    Camera* keptCamera = kept->AddComponent<Camera>();
    keptCamera->isMainCamera = true;
    // Taking the scene's camera out shows that the kept one does qualify; it only ranks behind.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), keptCamera);
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), camera);

    AddScene("Next");
    LoadNow("Next");
    // The load removed the first scene and its camera, while the kept object survived.
    EXPECT_EQ(Camera::Main(), keptCamera);
    // Made last and still chosen first, so the rank depends on the scene and not on age.
    Camera* sceneCamera = GameObject::Create("Scene camera")->AddComponent<Camera>();
    sceneCamera->isMainCamera = true;
    EXPECT_EQ(Camera::Main(), sceneCamera);
}

TEST_F(CameraTest, RendererBoundsFollowTheMeshAndTheTransform) {
    GameObject* object = GameObject::Create("Item");
    auto mesh = std::make_shared<engine::Mesh>();
    // These points span -1 to 1 in x and z and 0 to 2 in y.
    mesh->vertices = {{-1, 0, -1}, {1, 2, 1}, {0, 1, 0}};
    object->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    object->GetTransform()->SetPosition({10, 0, 0});
    object->GetTransform()->SetLocalScale({2, 2, 2});
    const engine::Bounds bounds = renderer->WorldBounds();
    // Scaled by 2 and then moved by 10 in x: -1 becomes 8 and 1 becomes 12. In y the box reaches
    // from 0 to 4, in z from -2 to 2.
    ExpectNear(bounds.Min(), {8, 0, -2}, kTolerance);
    ExpectNear(bounds.Max(), {12, 4, 2}, kTolerance);
    // Turned a quarter about y, the box stays axis-aligned around the turned corners.
    object->GetTransform()->SetLocalScale({1, 1, 1});
    object->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    ExpectNear(renderer->WorldBounds().Size(), {2, 2, 2}, kTolerance);
    // Without a mesh: an empty box at the object.
    object->GetComponent<engine::MeshFilter>()->sharedMesh.reset();
    ExpectNear(renderer->WorldBounds().center, {10, 0, 0}, kTolerance);
}

TEST_F(CameraTest, ARenderersOwnMaterialIsACopyOfTheSharedOne) {
    auto shared = std::make_shared<engine::Material>();
    shared->SetMainColor(engine::Color::Red());
    auto* first = GameObject::Create("First")->AddComponent<engine::MeshRenderer>();
    auto* second = GameObject::Create("Second")->AddComponent<engine::MeshRenderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    first->GetMaterial()->SetMainColor(engine::Color::Blue());
    // The copy is made once; later calls return the same one, so the blue set above is kept.
    EXPECT_EQ(first->GetMaterial(), first->GetMaterial());
    EXPECT_NE(first->GetMaterial(), shared);
    EXPECT_EQ(shared->MainColorValue(), engine::Color::Red());
    // The second renderer still uses the shared material, which the change to the first one's copy
    // must not reach.
    EXPECT_EQ(second->SharedMaterial()->MainColorValue(), engine::Color::Red());

    shared->SetFloat("_BandingValue", 0.25f);
    shared->SetTextureOffset(engine::Material::MainTexture, {0.5f, 0});
    // Written by name and read by id: both lead to the same property.
    EXPECT_FLOAT_EQ(shared->GetFloat(engine::Material::PropertyToId("_BandingValue")), 0.25f);
    EXPECT_EQ(shared->GetTextureOffset(), (engine::Vector2{0.5f, 0}));
    // Setting the offset leaves the scale at its default of 1.
    EXPECT_EQ(shared->GetTextureScale(), (engine::Vector2{1, 1}));
    EXPECT_FALSE(shared->HasProperty("_Missing"));
}

}  // namespace
