#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "support/engine/input/EventSystemTest.h"
#include "support/engine/ui/UiBuilders.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using engine::PointerPhase;
using engine::Vector2;
using testing_support::Calls;
using testing_support::EventSystemTest;
using testing_support::MakeBox;
using testing_support::MakeCanvas;
using testing_support::Probe;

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
