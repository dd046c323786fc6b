/*
 * Lays out a tree of game objects by giving each unplaced child a RectTransform anchored to
 * fractions of its parent. LayOut gives a part its face, then goes down through LayOutPanel, which
 * stacks bands from the top, or LayOutRow, which sets parts side by side. Having a RectTransform
 * is what marks an object as placed: Unplaced skips such children, so anything positioned
 * beforehand stays put. A parent is placed before its parts, because text sizes are read from the
 * rectangle it got.
 */
#include "game/scene/UiLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace uilayout {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr engine::Color PanelColour{0.13f, 0.14f, 0.18f, 1.0f};
constexpr engine::Color FaceColour{0.30f, 0.33f, 0.42f, 1.0f};
// Stretch takes this off both sizes around a centred pivot, 6 on each side, so neighbours stand 12
// apart and 6 from the parent's edge.
constexpr float Gap = 12.0f;
constexpr float LargestFont = 44.0f;
// Of the canvas, the part a modal panel covers.
constexpr Vector2 PanelMin{0.05f, 0.08f};
constexpr Vector2 PanelMax{0.95f, 0.92f};

// Its own parts, unplaced ones only.
std::vector<GameObject*> Unplaced(const GameObject& parent) {
    std::vector<GameObject*> parts;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (GameObject* child = parent.GetChild(i); !child->GetComponent<engine::RectTransform>())
            parts.push_back(child);
    return parts;
}

// A part whose own parts all hold parts is a panel of rows.
bool HoldsRows(const GameObject& object) {
    // A control counts as one part whatever it contains, so its own parts are set side by side and
    // never as bands.
    if (object.ChildCount() == 0 || object.GetComponent<engine::Selectable>()) return false;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.GetChild(i)->ChildCount() == 0) return false;
    return true;
}

// A band holding three rows weighs 3 against 1 for a plain row, so rows come out equally tall
// across bands.
int BandWeight(const GameObject& object) {
    return HoldsRows(object) ? static_cast<int>(std::max<std::size_t>(1, object.ChildCount())) : 1;
}

// For objects without a RectTransform only, as it adds one unasked; callers check first or go
// through Unplaced.
engine::RectTransform* Stretch(GameObject& object, Vector2 min, Vector2 max) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->anchorMin = min;
    rect->anchorMax = max;
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {-Gap, -Gap};
    rect->anchoredPosition = {};
    return rect;
}

}  // namespace

void LayOut(GameObject& part) {
    GiveFace(part);
    if (HoldsRows(part))
        LayOutPanel(part);
    else
        LayOutRow(part);
}

void MakePanel(GameObject& screen) {
    // An inner panel comes here already stretched by LayOutPanel, so it keeps its band and gets no
    // second backing.
    if (screen.GetComponent<engine::RectTransform>()) return;
    Stretch(screen, PanelMin, PanelMax);
    screen.AddComponent<engine::Image>()->color = PanelColour;
}

void Place(GameObject& object, Vector2 min, Vector2 max, Vector2 offsetMin, Vector2 offsetMax) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    // Reuses a RectTransform that is there, so an object can be placed again.
    if (!rect) rect = object.AddComponent<engine::RectTransform>();
    rect->anchorMin = min;
    rect->anchorMax = max;
    rect->pivot = {0.5f, 0.5f};
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
}

void GiveFace(GameObject& object) {
    // A control that already has a graphic keeps it, and its targetGraphic is left alone.
    if (auto* control = object.GetComponent<engine::Selectable>(); control && !object.GetComponent<engine::Graphic>()) {
        auto* face = object.AddComponent<engine::Image>();
        face->color = FaceColour;
        control->targetGraphic = face;
    }
    if (auto* text = object.GetComponent<engine::Text>()) {
        text->alignment = engine::TextAnchor::MiddleCenter;
        // Needs the RectTransform in place. A height of 100 gives 45, cut to 44; a height of 20
        // gives 9, raised to 16.
        const float height = object.GetComponent<engine::RectTransform>()->Rect().height;
        text->fontSize = static_cast<int>(std::clamp(height * 0.45f, 16.0f, LargestFont));
    }
}

void LayOutPanel(GameObject& screen) {
    MakePanel(screen);
    const std::vector<GameObject*> bands = Unplaced(screen);
    int total = 0;
    for (const GameObject* band : bands) total += BandWeight(*band);
    int above = 0;
    for (GameObject* band : bands) {
        // Each bottom is worked out from the same sum as the next top, so bands meet exactly.
        // Weights 1 and 3 give 1 to 0.75, then 0.75 to 0. Without bands the loop never divides by
        // the zero total.
        const float top = 1.0f - static_cast<float>(above) / static_cast<float>(total);
        above += BandWeight(*band);
        const float bottom = 1.0f - static_cast<float>(above) / static_cast<float>(total);
        Stretch(*band, {0, bottom}, {1, top});
        LayOut(*band);
    }
}

void LayOutRow(GameObject& row) {
    const std::vector<GameObject*> parts = Unplaced(row);
    const float count = static_cast<float>(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Stretch(*parts[i], {static_cast<float>(i) / count, 0}, {static_cast<float>(i + 1) / count, 1});
        LayOut(*parts[i]);
    }
}

// Works on the placed children, matching weights to them by position. Only the horizontal anchors
// change, so gaps and heights stay. Three parts with weights 2 and 1 total 4, with edges at 0,
// 0.5, 0.75 and 1.
void SpreadRow(GameObject& row, const std::vector<float>& weights) {
    auto weight = [&weights](std::size_t i) { return i < weights.size() ? weights[i] : 1.0f; };
    std::vector<engine::RectTransform*> parts;
    for (std::size_t i = 0; i < row.ChildCount(); ++i)
        if (auto* rect = row.GetChild(i)->GetComponent<engine::RectTransform>()) parts.push_back(rect);
    float total = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) total += weight(i);
    float left = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i]->anchorMin.x = left / total;
        left += weight(i);
        parts[i]->anchorMax.x = left / total;
    }
}

void PlaceListRow(GameObject& row, int index, float height) {
    auto* rect = row.GetComponent<engine::RectTransform>();
    if (!rect) rect = row.AddComponent<engine::RectTransform>();
    // Hangs from the parent's top edge by its own top edge: index 2 at height 80 starts 160 down
    // and is 68 tall, leaving the gap below it.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {-Gap, height - Gap};
    rect->anchoredPosition = {0, -static_cast<float>(index) * height};
    LayOut(row);
}

}  // namespace uilayout
