#pragma once
// A viewport over larger content that the player drags. The content is kept inside the
// viewport on the scrolled axes. Positions are 0..1 per axis: 0 shows the left or bottom
// edge, 1 the right or top edge. Content and viewport are expected to be unscaled relative to
// each other.

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    VORN_CLASS(ScrollRect, Behaviour)

public:
    RectTransform* content = nullptr;
    // The own rect transform when not set.
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    Event<Vector2> onValueChanged;

    Vector2 NormalizedPosition() const;
    // Raises onValueChanged only when the content moves.
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    bool IsDragging() const { return dragging; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* Viewport() const;
    // Moves the content by a canvas-space offset on the scrolled axes, kept inside the
    // viewport; notifies when it moved.
    void MoveContent(Vector2 offset);
    Vector2 ClampedOffset(Vector2 offset) const;

    bool dragging = false;
};

}  // namespace engine
