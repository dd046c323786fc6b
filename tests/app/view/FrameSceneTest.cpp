/*
 * Compares app::ReadFrameScene with what direct engine searches give on the same objects. Each
 * test builds a small tree of canvases and cameras, reads the scene, and holds the root canvas
 * list against RootCanvases, order included. The camera is compared by the view it gives rather
 * than by pointer, since the frame scene holds a projection. The first test covers which objects
 * count, the second covers reads repeated after changes.
 */
#include "app/view/FrameScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/engine/ui/UiBuilders.h"

namespace {

using engine::Camera;
using engine::Canvas;
using engine::GameObject;

class FrameSceneTest : public testing_support::EngineTest {
protected:
    FrameSceneTest() {
        AddScene("Main");
        LoadNow("Main");
    }

    // A different x for each camera gives each its own projection, which is what lets SameView
    // tell which camera was picked.
    static Camera* MakeCamera(const char* name, float x, bool main, GameObject* parent = nullptr) {
        auto* camera = GameObject::Create(name, parent)->AddComponent<Camera>();
        camera->isMainCamera = main;
        camera->GetTransform()->SetPosition({x, 0, -10});
        return camera;
    }

    // The engine's own answer: enabled canvases of the active objects with no canvas above them.
    static std::vector<const Canvas*> RootCanvases() {
        // The list keeps the search's order, so comparing with it also checks the order in which
        // the canvases are reported.
        std::vector<const Canvas*> roots;
        for (const Canvas* canvas : engine::FindObjectsOfType<Canvas>())
            if (canvas->Enabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
        return roots;
    }
};

TEST_F(FrameSceneTest, ItsCameraAndCanvasesAreTheOnesTheEngineWouldFind) {
    GameObject* screen = testing_support::MakeCanvas("Screen");
    testing_support::MakeBox("Panel", screen, 0, 0, 10, 10)->AddComponent<Canvas>();  // nested
    // Stands ahead of the main camera in the tree, so that taking the first camera found would
    // give the wrong view.
    MakeCamera("InsideTheCanvas", 1, false, screen);
    testing_support::MakeCanvas("Disabled")->GetComponent<Canvas>()->SetEnabled(false);
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject::Create("UnderHidden", hidden)->AddComponent<Canvas>();
    hidden->SetActive(false);
    MakeCamera("HiddenMain", 2, true, hidden);
    MakeCamera("NotMain", 3, false);
    MakeCamera("DisabledMain", 4, true)->SetEnabled(false);
    GameObject* plain = GameObject::Create("Plain");
    GameObject::Create("UnderPlain", plain)->AddComponent<Canvas>();  // a root all the same
    MakeCamera("Main", 5, true);
    MakeCamera("LaterMain", 6, true);
    GameObject* kept = testing_support::MakeCanvas("Kept");
    kept->KeepAcrossSceneLoads();

    const app::FrameScene scene = app::ReadFrameScene();
    // A fixed count guards the comparison that follows: two lists that were both empty would also
    // be equal.
    ASSERT_EQ(RootCanvases().size(), 3u);  // Screen, UnderPlain, Kept
    EXPECT_EQ(scene.rootCanvases, RootCanvases());
    EXPECT_EQ(scene.rootCanvases.back(), kept->GetComponent<Canvas>());
    ASSERT_TRUE(scene.mainView);
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_TRUE(scene.mainView->SameView(app::WindowProjection(*Camera::Main())));
    // The first camera of any kind has to differ from the main one here, or the check above would
    // not show that the main flag was honoured.
    EXPECT_FALSE(scene.mainView->SameView(app::WindowProjection(*engine::FindObjectOfType<Camera>())));

    // Enabled cameras remain after this, but none is flagged as main, so the scene must come back
    // without a main view.
    for (Camera* camera : engine::FindObjectsOfType<Camera>()) camera->isMainCamera = false;
    EXPECT_FALSE(app::ReadFrameScene().mainView);
}

// Each frame reads the scene again: what changed since the last read, in the tree or only in
// what is active or enabled, shows at once.
TEST_F(FrameSceneTest, ItsCanvasesFollowEveryChangeBetweenReads) {
    GameObject* first = testing_support::MakeCanvas("First");
    GameObject* nested = testing_support::MakeBox("Nested", first, 0, 0, 10, 10);
    nested->AddComponent<Canvas>();
    GameObject* second = testing_support::MakeCanvas("Second");
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject::Create("UnderHidden", hidden)->AddComponent<Canvas>();
    hidden->SetActive(false);
    ASSERT_EQ(app::ReadFrameScene().rootCanvases, RootCanvases());

    // The changes build on one another, so their order matters. The roots go from First, Second to
    // First, Second, UnderHidden; then UnderHidden, Second once First is disabled and Hidden moved
    // to the front; Nested and Added join, Second and Nested leave, and First returns at the end.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"an inactive one shown", [&] { hidden->SetActive(true); }},
        {"a root disabled", [&] { first->GetComponent<Canvas>()->SetEnabled(false); }},
        {"roots reordered", [&] { hidden->SetSiblingIndex(0); }},
        {"a nested one taken out", [&] { nested->SetParent(nullptr); }},
        {"one added", [&] { testing_support::MakeCanvas("Added"); }},
        {"a root deactivated", [&] { second->SetActive(false); }},
        {"one destroyed", [&] { engine::Destroy(nested); }},
        {"one kept across loads", [&] { first->KeepAcrossSceneLoads(); }},
        {"a disabled one enabled", [&] { first->GetComponent<Canvas>()->SetEnabled(true); }},
    };
    for (const auto& [what, apply] : changes) {
        apply();
        Step();
        // Both sides are worked out again after each change, so a list remembered from an earlier
        // read would fail at the change named in the message.
        EXPECT_EQ(app::ReadFrameScene().rootCanvases, RootCanvases()) << what;
    }
    EXPECT_EQ(RootCanvases().size(), 3u);  // UnderHidden, Added, First
}

}  // namespace
