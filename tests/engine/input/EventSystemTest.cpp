#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/engine/input/EventSystemTest.h"
#include "support/engine/ui/UiBuilders.h"

namespace {

using engine::GameObject;
using testing_support::EventSystemTest;
using testing_support::MakeBox;
using testing_support::MakeCanvas;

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

}  // namespace
