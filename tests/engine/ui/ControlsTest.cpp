/*
 * Tests the state rules of the UI controls on a canvas in a loaded scene. Most cases subscribe a
 * recording lambda, drive the setters and compare the whole list of events at the end, so both a
 * missing and a surplus notification fail. Shared themes are that setting an unchanged value is
 * silent, that the WithoutNotify setters change state without an event, and that out-of-range or
 * NaN input is clamped or ignored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineTest.h"
#include "support/engine/ui/UiBuilders.h"

namespace {

using engine::GameObject;

// The scene is loaded before the canvas is made, and the canvas is the parent of what Make
// creates.
class ControlsTest : public testing_support::EngineTest {
protected:
    ControlsTest() {
        AddScene("Main");
        LoadNow("Main");
        canvas = testing_support::MakeCanvas("Canvas");
    }
    template <class T>
    T* Make(const std::string& name) {
        // The boxes all lie on top of each other, which does not matter as these tests send no
        // pointer input.
        return testing_support::MakeBox(name, canvas, 0, 0, 100, 100)->AddComponent<T>();
    }
    GameObject* canvas = nullptr;
};

TEST_F(ControlsTest, ToggleNotifiesOnlyRealChanges) {
    auto* toggle = Make<engine::Toggle>("Toggle");
    std::vector<bool> seen;
    toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    toggle->SetIsOn(true);  // already on
    toggle->SetIsOn(false);
    toggle->SetIsOn(false);
    // Silent, but it does change the state, so the SetIsOn(false) below is a real change and gives
    // the second event.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
    auto* group = canvas->AddComponent<engine::ToggleGroup>();
    auto* a = Make<engine::Toggle>("A");
    auto* b = Make<engine::Toggle>("B");
    a->SetGroup(group);
    b->SetGroup(group);  // joining while on turns the other off
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    a->SetIsOn(true);
    EXPECT_FALSE(b->IsOn());
    a->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(a->IsOn());
    // Lifts the rule that one toggle stays on, so the same call that was refused above now works.
    group->allowSwitchOff = true;
    a->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    // The group's list is read after a step, once the destroyed toggle has left it. The other
    // toggle stays a member although it is off.
    engine::Destroy(b->GetGameObject());
    Step();
    EXPECT_EQ(group->Toggles(), (std::vector<engine::Toggle*>{a}));
}

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnlyRealChanges) {
    auto* slider = Make<engine::Slider>("Slider");
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
    // Widening the range leaves the value alone, so this adds no event.
    slider->SetMaxValue(10);
    slider->SetValue(4.4f);
    slider->SetValue(4.4f);
    slider->SetValue(50);  // clamped to 10
    slider->SetValue(11);  // still 10
    // The value is 10, already whole, so nothing is notified; from here on values are rounded, and
    // 2.6 is stored as 3.
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(2.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    // NaN is neither stored nor notified. Clamping by comparisons alone could let it through, as
    // every ordered comparison with NaN is false.
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    // The value drops from 3 to 2, now the top of the range, hence the normalized value of 1.
    slider->SetMaxValue(2);  // the value follows the range and notifies
    EXPECT_EQ(seen, (std::vector<float>{4.4f, 10.0f, 2.0f}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
}

TEST_F(ControlsTest, InputFieldCutsToTheLimitByCharacterAndNotifiesOnce) {
    auto* field = Make<engine::InputField>("Field");
    auto* label = Make<engine::Text>("Label");
    field->textComponent = label;
    std::vector<std::string> changed, ended;
    field->onValueChanged.Add([&](const std::string& t) { changed.push_back(t); });
    field->onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
    field->SetCharacterLimit(3);
    // Cut to three characters, which are four bytes. The next call passes that same text and is
    // silent. The escape ends at the l because l is no hex digit; a letter from a to f there would
    // be read as part of it.
    field->SetText("h\xC3\xA9llo");  // "héllo": the two bytes of é stay together
    field->SetText("h\xC3\xA9l");
    // No event, but the label must still follow.
    field->SetTextWithoutNotify("abc");
    EXPECT_EQ(label->text, "abc");
    field->ActivateInputField();
    field->DeactivateInputField();
    // Editing has already ended, so the second call adds nothing to the ended list.
    field->DeactivateInputField();
    EXPECT_EQ(changed, (std::vector<std::string>{"h\xC3\xA9l"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
}

TEST_F(ControlsTest, ImageFillIsClampedAndBadValuesIgnored) {
    auto* image = canvas->AddComponent<engine::Image>();
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    // The previous amount stays and the bad value is logged.
    image->SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    EXPECT_TRUE(LogContains("fill amount"));
}

TEST_F(ControlsTest, CanvasGroupsCombineThroughAncestors) {
    GameObject* outer = testing_support::MakeBox("Outer", canvas, 0, 0, 10, 10, false);
    GameObject* inner = testing_support::MakeBox("Inner", outer, 0, 0, 10, 10, false);
    GameObject* leaf = testing_support::MakeBox("Leaf", inner, 0, 0, 10, 10);
    auto* outerGroup = outer->AddComponent<engine::CanvasGroup>();
    auto* innerGroup = inner->AddComponent<engine::CanvasGroup>();
    outerGroup->alpha = 0.5f;
    innerGroup->alpha = 0.5f;
    outerGroup->interactable = false;
    // Alphas multiply up the tree: 0.5 * 0.5. One group that is not interactable is enough to
    // block the leaf.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    EXPECT_FALSE(engine::CanvasGroup::AllowsInteraction(leaf));
    // The walk stops at the inner group, so the outer alpha and its block no longer count.
    innerGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(engine::CanvasGroup::AllowsInteraction(leaf));
    // Its ignoreParentGroups goes with it, so the outer group counts again. The alpha is 0.5 both
    // times, from a different group; the interaction check tells them apart.
    innerGroup->SetEnabled(false);  // a disabled group has no say
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_FALSE(engine::CanvasGroup::AllowsInteraction(leaf));
}

TEST_F(ControlsTest, ScrollRectPositionsAreFractionsOfTheHiddenContent) {
    GameObject* view = testing_support::MakeBox("View", canvas, 0, 0, 100, 100);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // 500 of content in a view of 100 leaves 400 hidden, so position 1 puts the content at -400
    // and position 0.5 at -200.
    scroll->content = testing_support::MakeBox("Content", view, 0, 0, 100, 500)->GetComponent<engine::RectTransform>();
    std::vector<engine::Vector2> seen;
    scroll->onValueChanged.Add([&](engine::Vector2 p) { seen.push_back(p); });
    // Content's lower edge on the view's: the bottom is shown.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, -400.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);  // no move, no event
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, -200.0f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[1].y, 0.5f);
}

}  // namespace
