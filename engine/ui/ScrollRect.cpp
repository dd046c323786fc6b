/*
 * Scrolls by moving the content's anchored position, whether a drag or a normalized position asks
 * for it. Both routes end in MoveContent, which limits the offset, applies it and then raises
 * onValueChanged with the position measured afresh. The scroll position is not stored: it is
 * worked out from the two canvas rectangles each time it is needed.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Position of the viewport within the content's scrollable range on one axis.
float AxisPosition(float viewMin, float viewSize, float contentMin, float contentSize) {
    // A 100-wide view at 0 over 300-wide content at -50 hides 200 units and gives 50 / 200 = 0.25.
    // The test below also keeps a zero range out of the division.
    const float hidden = contentSize - viewSize;
    if (hidden <= 0.0f) return 0.0f;
    return (viewMin - contentMin) / hidden;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const { return viewport ? viewport : GetComponent<RectTransform>(); }

Vector2 ScrollRect::NormalizedPosition() const {
    const RectTransform* view = Viewport();
    if (!content || !view) return {};
    const Rect v = view->CanvasRect();
    const Rect c = content->CanvasRect();
    return {AxisPosition(v.x, v.width, c.x, c.width), AxisPosition(v.y, v.height, c.y, c.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const RectTransform* view = Viewport();
    if (!content || !view) return;
    const Rect v = view->CanvasRect();
    const Rect c = content->CanvasRect();
    // AxisPosition solved for the content's minimum edge. Content smaller than the view makes the
    // range negative here, but ClampedOffset then returns 0 for that axis.
    const float targetX = v.x - Mathf::Clamp01(position.x) * (c.width - v.width);
    const float targetY = v.y - Mathf::Clamp01(position.y) * (c.height - v.height);
    MoveContent({targetX - c.x, targetY - c.y});
}

Vector2 ScrollRect::ClampedOffset(Vector2 offset) const {
    const Rect v = Viewport()->CanvasRect();
    const Rect c = content->CanvasRect();
    auto clampAxis = [](float move, float viewMin, float viewMax, float contentMin, float contentMax) {
        // Content no larger than the view does not scroll.
        if (contentMax - contentMin <= viewMax - viewMin) return 0.0f;
        // A view of 0..100 over content at -50..250 allows moves from -150 to 50.
        return Mathf::Clamp(move, viewMax - contentMax, viewMin - contentMin);
    };
    return {horizontal ? clampAxis(offset.x, v.XMin(), v.XMax(), c.XMin(), c.XMax()) : 0.0f,
            vertical ? clampAxis(offset.y, v.YMin(), v.YMax(), c.YMin(), c.YMax()) : 0.0f};
}

void ScrollRect::MoveContent(Vector2 offset) {
    if (!content || !Viewport()) return;
    const Vector2 move = ClampedOffset(offset);
    if (move == Vector2::Zero()) return;
    content->anchoredPosition += move;
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging || !IsActiveAndEnabled()) return;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    // Dividing by the root canvas scale turns the pointer's delta into canvas units: at scale 2,
    // 10 pixels move 5 units.
    const float scale = canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    MoveContent(eventData.delta / scale);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { dragging = false; }

}  // namespace engine
