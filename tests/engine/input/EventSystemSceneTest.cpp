#include <gtest/gtest.h>

#include <memory>

#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "support/engine/input/EventSystemTest.h"
#include "support/engine/ui/UiBuilders.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using testing_support::EventSystemTest;
using testing_support::MakeBox;
using testing_support::MakeCanvas;

class EventSystemSceneTest : public EventSystemTest {
protected:
    EventSystemSceneTest() {
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>()->isMainCamera = true;
        cube = GameObject::Create("Cube");
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = {{-1, -1, -1}, {1, 1, 1}};
        cube->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        cube->AddComponent<engine::MeshRenderer>();
        Listen(cube);
    }
    GameObject* cube = nullptr;
};

TEST_F(EventSystemSceneTest, UiOverARendererTakesThePointerAndTheRendererGetsItElsewhere) {
    const Vector2 centre{540, 960};
    EXPECT_EQ(Clicked(centre), "Cube");
    EXPECT_EQ(Clicked({10, 10}), "");

    // A plain image without handlers still blocks what lies behind it.
    GameObject* canvas = MakeCanvas("Canvas");
    MakeBox("Blocker", canvas, 440, 860, 200, 200);
    EXPECT_EQ(Clicked(centre), "");
    EXPECT_EQ(engine::EventSystem::Raycast(centre).source, engine::RaycastSource::UserInterface);

    // Nearer renderers win.
    canvas->SetActive(false);
    GameObject* front = GameObject::Create("Front");
    front->GetTransform()->SetPosition({0, 0, -5});
    front->AddComponent<engine::MeshFilter>()->sharedMesh = cube->GetComponent<engine::MeshFilter>()->sharedMesh;
    front->AddComponent<engine::MeshRenderer>();
    Listen(front);
    EXPECT_EQ(Clicked(centre), "Front");
    front->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(Clicked(centre), "Cube");
}

TEST_F(EventSystemSceneTest, ARendererThatIsNoRaycastTargetLetsThePointerThrough) {
    GameObject* front = GameObject::Create("Front");
    front->GetTransform()->SetPosition({0, 0, -5});
    front->AddComponent<engine::MeshFilter>()->sharedMesh = cube->GetComponent<engine::MeshFilter>()->sharedMesh;
    front->AddComponent<engine::MeshRenderer>()->raycastTarget = false;
    Listen(front);
    EXPECT_EQ(Clicked({540, 960}), "Cube");
}

TEST_F(EventSystemSceneTest, AWorldCanvasIsHitThroughTheMainCamera) {
    GameObject* world = MakeCanvas("World");
    world->GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    world->GetComponent<engine::RectTransform>()->sizeDelta = {4, 4};
    world->GetTransform()->SetPosition({0, 0, -2});
    Listen(MakeBox("Panel", world, 0, 0, 4, 4));
    const engine::RaycastResult hit = engine::EventSystem::Raycast({540, 960});
    ASSERT_TRUE(hit.IsValid());
    EXPECT_EQ(hit.gameObject->Name(), "Panel");
    EXPECT_NEAR(hit.distance, 8.0f - 0.3f, 1e-3f);  // rays start on the near plane
    EXPECT_EQ(Clicked({540, 960}), "Panel");
    EXPECT_EQ(Clicked({5, 5}), "");
}

}  // namespace
