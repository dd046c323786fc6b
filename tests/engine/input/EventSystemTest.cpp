#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"
#include "support/engine/ui/UiBuilders.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using engine::PointerPhase;
using engine::Vector2;
using testing_support::MakeBox;
using testing_support::MakeCanvas;

// Writes "Object:Event" for every pointer event it receives.
class Probe : public engine::Behaviour,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler,
              public engine::IDropHandler {
public:
    explicit Probe(std::vector<std::string>* calls) : calls(calls) {}

    void OnPointerDown(PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("Click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("EndDrag", d); }
    void OnDrop(PointerEventData& d) override { Note("Drop", d); }

    std::function<void(const std::string&, PointerEventData&)> onEvent;

private:
    void Note(const std::string& event, PointerEventData& d) {
        calls->push_back(Name() + ":" + event);
        if (onEvent) onEvent(event, d);
    }
    std::vector<std::string>* calls;
};

using Calls = std::vector<std::string>;

class EventSystemTest : public testing_support::EngineTest {
protected:
    EventSystemTest() {
        AddScene("Main");
        LoadNow("Main");
    }

    Probe* Listen(GameObject* object) { return object->AddComponent<Probe>(&calls); }

    void Tap(Vector2 at) {
        Input::FeedPointer(PointerPhase::Down, at);
        Input::FeedPointer(PointerPhase::Up, at);
        Step();
    }
    void Drag(Vector2 from, Vector2 to) {
        Input::FeedPointer(PointerPhase::Down, from);
        Step();
        Input::FeedPointer(PointerPhase::Move, to);
        Step();
        Input::FeedPointer(PointerPhase::Up, to);
        Step();
    }
    // Whose click a tap at the point produced.
    std::string Clicked(Vector2 at) {
        calls.clear();
        Tap(at);
        for (const std::string& call : calls)
            if (call.ends_with(":Click")) return call.substr(0, call.size() - 6);
        return "";
    }

    Calls calls;
};

TEST_F(EventSystemTest, HigherSortingOrderWinsBetweenOverlappingCanvases) {
    GameObject* high = MakeCanvas("HighCanvas", 5);
    GameObject* low = MakeCanvas("LowCanvas", 1);
    Listen(MakeBox("High", high, 0, 0, 500, 500));
    Listen(MakeBox("Low", low, 0, 0, 500, 500));
    EXPECT_EQ(Clicked({100, 100}), "High");

    low->GetComponent<engine::Canvas>()->sortingOrder = 10;
    EXPECT_EQ(Clicked({100, 100}), "Low");

    // Equal orders: the canvas found later is on top.
    low->GetComponent<engine::Canvas>()->sortingOrder = 5;
    EXPECT_EQ(Clicked({100, 100}), "Low");
}

TEST_F(EventSystemTest, TheLastSiblingIsOnTopAndReorderingChangesTheTarget) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* first = MakeBox("First", canvas, 0, 0, 500, 500);
    GameObject* second = MakeBox("Second", canvas, 250, 250, 500, 500);
    Listen(first);
    Listen(second);
    EXPECT_EQ(Clicked({300, 300}), "Second");
    EXPECT_EQ(Clicked({100, 100}), "First");
    second->SetSiblingIndex(0);
    EXPECT_EQ(Clicked({300, 300}), "First");
    // A child draws over its parent.
    Listen(MakeBox("Child", first, 250, 250, 100, 100));
    EXPECT_EQ(Clicked({300, 300}), "Child");
    EXPECT_EQ(Clicked({600, 600}), "Second");
    EXPECT_EQ(Clicked({900, 900}), "");
}

struct PassThroughCase {
    const char* name;
    std::function<void(GameObject* top, GameObject* topCanvas)> change;
};

class EventSystemPassThroughTest : public EventSystemTest, public ::testing::WithParamInterface<PassThroughCase> {};

TEST_P(EventSystemPassThroughTest, TheElementBelowGetsThePointer) {
    GameObject* bottomCanvas = MakeCanvas("BottomCanvas", 0);
    GameObject* topCanvas = MakeCanvas("TopCanvas", 1);
    Listen(MakeBox("Bottom", bottomCanvas, 0, 0, 500, 500));
    GameObject* groupHolder = MakeBox("Holder", topCanvas, 0, 0, 500, 500, false);
    GameObject* top = MakeBox("Top", groupHolder, 0, 0, 500, 500);
    Listen(top);
    ASSERT_EQ(Clicked({100, 100}), "Top");

    GetParam().change(top, topCanvas);
    EXPECT_EQ(Clicked({100, 100}), "Bottom");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventSystemPassThroughTest,
    ::testing::Values(
        PassThroughCase{"InactiveElement", [](GameObject* top, GameObject*) { top->SetActive(false); }},
        PassThroughCase{"InactiveParent", [](GameObject* top, GameObject*) { top->GetParent()->SetActive(false); }},
        PassThroughCase{"DisabledImage",
                        [](GameObject* top, GameObject*) { top->GetComponent<engine::Image>()->SetEnabled(false); }},
        PassThroughCase{
            "NotARaycastTarget",
            [](GameObject* top, GameObject*) { top->GetComponent<engine::Image>()->raycastTarget = false; }},
        PassThroughCase{"NonBlockingGroup",
                        [](GameObject* top, GameObject*) {
                            top->GetParent()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
                        }},
        PassThroughCase{
            "DisabledCanvas",
            [](GameObject*, GameObject* canvas) { canvas->GetComponent<engine::Canvas>()->SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, AGroupThatIgnoresItsParentsBlocksAgain) {
    GameObject* canvas = MakeCanvas("Canvas");
    Listen(MakeBox("Bottom", canvas, 0, 0, 500, 500));
    GameObject* holder = MakeBox("Holder", canvas, 0, 0, 500, 500, false);
    holder->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    GameObject* top = MakeBox("Top", holder, 0, 0, 500, 500);
    Listen(top);
    EXPECT_EQ(Clicked({100, 100}), "Bottom");
    top->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(Clicked({100, 100}), "Top");
}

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

TEST_F(EventSystemTest, ASliderFollowsThePointerAlongItsLength) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* slider = MakeBox("Slider", canvas, 100, 100, 400, 50)->AddComponent<engine::Slider>();
    Input::FeedPointer(PointerPhase::Down, {400, 120});
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    Input::FeedPointer(PointerPhase::Move, {0, 120});  // past the start: clamped
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

TEST_F(EventSystemTest, AReleaseWithoutDragOverThePressedObjectIsAClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    Listen(MakeBox("A", canvas, 0, 0, 500, 500));
    Listen(MakeBox("B", canvas, 600, 0, 400, 500));

    Drag({100, 100}, {105, 104});  // under the threshold
    EXPECT_EQ(calls, (Calls{"A:Down", "A:Up", "A:Click"}));

    calls.clear();
    engine::EventSystem::SetDragThreshold(1000);
    Drag({100, 100}, {700, 100});  // released over another object, no drag
    EXPECT_EQ(calls, (Calls{"A:Down", "A:Up"}));
}

TEST_F(EventSystemTest, ADragPastTheThresholdEndsInADropAndNoClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    Probe* a = Listen(MakeBox("A", canvas, 0, 0, 500, 500));
    Listen(MakeBox("B", canvas, 600, 0, 400, 500));
    std::vector<PointerEventData> seen;
    a->onEvent = [&](const std::string& event, PointerEventData& d) {
        if (event == "Drag") seen.push_back(d);
    };

    Drag({100, 100}, {700, 120});
    EXPECT_EQ(calls, (Calls{"A:Down", "A:BeginDrag", "A:Drag", "A:Up", "B:Drop", "A:EndDrag"}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].dragging);
    EXPECT_EQ(seen[0].delta, (Vector2{600, 20}));
    EXPECT_EQ(seen[0].pressPosition, (Vector2{100, 100}));
    EXPECT_EQ(seen[0].pointerCurrentRaycast.gameObject->Name(), "B");
    EXPECT_EQ(seen[0].pointerDrag, a->GetGameObject());

    // Back onto itself after a drag: still no click.
    calls.clear();
    Drag({100, 100}, {400, 100});
    EXPECT_EQ(calls, (Calls{"A:Down", "A:BeginDrag", "A:Drag", "A:Up", "A:Drop", "A:EndDrag"}));

    // A flick fed within one frame drags too.
    calls.clear();
    Input::FeedPointer(PointerPhase::Down, {100, 100});
    Input::FeedPointer(PointerPhase::Up, {700, 100});
    Step();
    EXPECT_EQ(calls, (Calls{"A:Down", "A:BeginDrag", "A:Drag", "A:Up", "B:Drop", "A:EndDrag"}));
}

TEST_F(EventSystemTest, ClicksGoUpToTheButtonAndRespectInteractable) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* buttonObject = MakeBox("Button", canvas, 0, 0, 500, 500);
    auto* button = buttonObject->AddComponent<engine::Button>();
    MakeBox("Label", buttonObject, 0, 0, 500, 500);
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    Tap({100, 100});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ADraggedObjectDestroyedMidDragGetsNoFurtherEvents) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* a = MakeBox("A", canvas, 0, 0, 500, 500);
    Probe* probe = Listen(a);
    probe->onEvent = [&](const std::string& event, PointerEventData&) {
        if (event == "BeginDrag") engine::Destroy(a);
    };
    Input::FeedPointer(PointerPhase::Down, {100, 100});
    Step();
    Input::FeedPointer(PointerPhase::Move, {300, 100});
    Step();
    Input::FeedPointer(PointerPhase::Move, {350, 100});
    Input::FeedPointer(PointerPhase::Up, {350, 100});
    Step();
    EXPECT_EQ(calls, (Calls{"A:Down", "A:BeginDrag", "A:Drag"}));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(EventSystemTest, EachTouchIsDispatchedOnItsOwn) {
    GameObject* canvas = MakeCanvas("Canvas");
    Listen(MakeBox("A", canvas, 0, 0, 500, 500));
    Listen(MakeBox("B", canvas, 600, 0, 400, 500));
    Input::FeedPointer(PointerPhase::Down, {100, 100}, 0);
    Input::FeedPointer(PointerPhase::Down, {700, 100}, 1);
    Step();
    Input::FeedPointer(PointerPhase::Up, {700, 100}, 1);
    Input::FeedPointer(PointerPhase::Up, {100, 100}, 0);
    Step();
    EXPECT_EQ(calls, (Calls{"A:Down", "B:Down", "B:Up", "B:Click", "A:Up", "A:Click"}));
}

}  // namespace
