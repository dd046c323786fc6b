/*
 * Builds the dummy advert's overlay and passes each button press to the action that its owner has
 * set. The template creates the canvas, the dark backdrop and the buttons, then wires the buttons
 * to the press handlers. No handler closes the overlay: the owner calls Close when it has dealt
 * with the outcome.
 */
#include "framework/adverts/DummyAd.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vorn::Adverts {

namespace {

// Calling an empty std::function throws, so an outcome for which the owner set no action is
// skipped.
void Raise(const std::function<void()>& action) {
    if (action) action();
}

// A button in the `row`th band from the top of the overlay, with its label.
engine::Button* AddButton(engine::GameObject& root, const std::string& label, int row) {
    engine::GameObject* object = engine::GameObject::Create(label, &root);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Each row lies 0.15 of the height below the one before and is 0.1 high, which leaves a gap of
    // 0.05: row 0 spans 0.6 to 0.7, row 1 0.45 to 0.55 and row 2 0.3 to 0.4.
    rect->anchorMin = {0.2f, 0.6f - 0.15f * static_cast<float>(row)};
    rect->anchorMax = {0.8f, 0.7f - 0.15f * static_cast<float>(row)};
    rect->sizeDelta = {};
    object->AddComponent<engine::Image>()->color = engine::Color(0.25f, 0.25f, 0.3f, 1.0f);
    engine::GameObject* text = engine::GameObject::Create("Text", object);
    text->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* caption = text->AddComponent<engine::Text>();
    caption->text = label;
    caption->fontSize = 48;
    caption->alignment = engine::TextAnchor::MiddleCenter;
    // The label covers the whole button, so it must not take the presses meant for the button
    // under it.
    caption->raycastTarget = false;
    return object->AddComponent<engine::Button>();
}

}  // namespace

void DummyAd::Awake() {
    engine::GameObject* self = GetGameObject();
    // The child count includes this object, so the last index is one less. An overlay without a
    // parent stays where it is.
    if (engine::GameObject* parent = self->GetParent()) self->SetSiblingIndex(parent->ChildCount() - 1);
}

void DummyAd::OnCompletePressed() { Raise(completeAction); }

void DummyAd::OnCloseEarlyPressed() { Raise(closeEarlyAction); }

void DummyAd::OnFailedPressed() { Raise(failedAction); }

void DummyAd::Close() { engine::Destroy(GetGameObject()); }

engine::Template DummyAd::BuildTemplate() {
    return {"Canvas(DummyAd)", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                root.AddComponent<engine::Canvas>()->sortingOrder = SortingOrder;
                engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", &root);
                backdrop->AddComponent<engine::RectTransform>()->StretchToParent();
                backdrop->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.85f);
                auto* dummy = root.AddComponent<DummyAd>();
                dummy->completeButton = AddButton(root, "Complete", 0);
                dummy->closeEarlyButton = AddButton(root, "Close Early", 1);
                dummy->failedButton = AddButton(root, "Fail", 2);
                // The raw pointer is enough here because the buttons are children of the object
                // that carries the DummyAd.
                dummy->completeButton->onClick.Add([dummy] { dummy->OnCompletePressed(); });
                dummy->closeEarlyButton->onClick.Add([dummy] { dummy->OnCloseEarlyPressed(); });
                dummy->failedButton->onClick.Add([dummy] { dummy->OnFailedPressed(); });
            }};
}

}  // namespace Vorn::Adverts
