/*
 * Builds the objects of an alert under a given root and hands back pointers to the parts a caller
 * fills in or listens to. The box has a fixed size, and its title, message and buttons are laid
 * out from the same margin and button size, so changing one of these moves the parts together.
 * Texts start without content and buttons without listeners. The returned pointers own nothing;
 * they point at components of objects under the root.
 */
#include "platform/alert/AlertPanelLayout.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Canvas units of the default reference resolution (1080 x 1920).
constexpr Vector2 BoxSize{900, 640};
// Three buttons have to fit side by side in the box's 900 units: 3 x 240 plus the two outer
// margins of 40 leaves 100 for the gaps.
constexpr Vector2 ButtonSize{240, 110};
constexpr float Margin = 40;

constexpr Color Backdrop{0, 0, 0, 0.55f};
constexpr Color BoxColour{0.98f, 0.98f, 0.98f, 1};
constexpr Color TitleColour{0.1f, 0.1f, 0.1f, 1};
constexpr Color MessageColour{0.3f, 0.3f, 0.3f, 1};
constexpr Color ButtonColour{0.92f, 0.95f, 0.94f, 1};
constexpr Color LabelColour{0, 0.47f, 0.42f, 1};

RectTransform* Child(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, &parent)->AddComponent<RectTransform>();
}

// Anchored and pivoted at `corner` of its parent, `offset` away from it.
RectTransform* Corner(GameObject& parent, const std::string& name, Vector2 corner, Vector2 size, Vector2 offset) {
    RectTransform* rect = Child(parent, name);
    // With anchor and pivot on the same corner, an offset must point into the parent: negative
    // from a right or top edge, positive from a left or bottom one.
    rect->anchorMin = rect->anchorMax = rect->pivot = corner;
    rect->sizeDelta = size;
    rect->anchoredPosition = offset;
    return rect;
}

engine::Text* AddText(GameObject& object, int fontSize, Color colour, engine::TextAnchor alignment) {
    auto* text = object.AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = colour;
    text->alignment = alignment;
    return text;
}

engine::Text* Title(GameObject& box) {
    RectTransform* rect = Child(box, "Title");
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    // The anchors span the box's width, so a negative width is an inset: 900 - 80 leaves 820
    // units, 40 free on each side. The height of 110 is repeated in the message's top offset and
    // must change with it.
    rect->sizeDelta = {-2 * Margin, 110};
    rect->anchoredPosition = {0, -Margin};
    return AddText(*rect->GetGameObject(), 54, TitleColour, engine::TextAnchor::MiddleLeft);
}

engine::Text* Message(GameObject& box) {
    RectTransform* rect = Child(box, "Message");
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // Keeps the message clear of its neighbours. Below it lie the button row and a margin on
    // either side of it (2 x 40 + 110 = 190), above it the title with its two margins (also 190),
    // which leaves 640 - 380 = 260 units of height.
    rect->SetOffsetMin({Margin, 2 * Margin + ButtonSize.y});
    rect->SetOffsetMax({-Margin, -2 * Margin - 110});
    return AddText(*rect->GetGameObject(), 42, MessageColour, engine::TextAnchor::UpperLeft);
}

void AddButton(GameObject& box, AlertPanelLayout::Parts& parts, std::size_t slot, const std::string& name,
               Vector2 corner, Vector2 offset) {
    GameObject& object = *Corner(box, name, corner, ButtonSize, offset)->GetGameObject();
    auto* face = object.AddComponent<engine::Image>();
    face->color = ButtonColour;
    auto* button = object.AddComponent<engine::Button>();
    button->targetGraphic = face;
    RectTransform* label = Child(object, "Label");
    label->StretchToParent();
    // Button and label go into the same slot, so a caller can use one index for both.
    parts.buttons[slot] = button;
    parts.labels[slot] = AddText(*label->GetGameObject(), 40, LabelColour, engine::TextAnchor::MiddleCenter);
}

}  // namespace

AlertPanelLayout::Parts AlertPanelLayout::Build(GameObject& root, int sortingOrder) {
    Parts parts;
    // A root that already has a RectTransform keeps it. The canvas and the children are added
    // without such a check, so build only once per root.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    parts.canvas = root.AddComponent<engine::Canvas>();
    parts.canvas->sortingOrder = sortingOrder;

    RectTransform* backdrop = Child(root, "Backdrop");
    backdrop->StretchToParent();
    backdrop->GetGameObject()->AddComponent<engine::Image>()->color = Backdrop;

    GameObject& box = *Corner(root, "Box", {0.5f, 0.5f}, BoxSize, {})->GetGameObject();
    box.AddComponent<engine::Image>()->color = BoxColour;
    parts.title = Title(box);
    parts.message = Message(box);
    AddButton(box, parts, PositiveSlot, "PositiveButton", {1, 0}, {-Margin, Margin});
    // One button further in than the positive one: its right edge is 2 x 40 + 240 = 320 units from
    // the box's right edge, which leaves a margin between the two.
    AddButton(box, parts, NegativeSlot, "NegativeButton", {1, 0}, {-2 * Margin - ButtonSize.x, Margin});
    AddButton(box, parts, NeutralSlot, "NeutralButton", {0, 0}, {Margin, Margin});
    return parts;
}

}  // namespace platform
