/*
 * Works out where a scroll view's content must lie to bring a child to the viewport's origin, and
 * either reports that place, reports it as a normalised scroll position, or moves the content
 * there. Positions are read and written through a pair of local-space helpers that go by the
 * parent rectangle. Each public method first checks that there is a content and a viewport, and
 * logs an error and changes nothing if not.
 */
#include "framework/helper/ScrollRectExtensions.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vorn::Helper {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// A rectangle's pivot in its parent's space; the layout, not the Transform, owns x and y.
Vector3 LocalPosition(const RectTransform& rect) {
    // With a parent rectangle the world position is taken back through the parent's matrix;
    // without one the Transform's own local position has to do.
    if (const RectTransform* parent = rect.ParentRect())
        return parent->LocalToWorldMatrix().Inverse().MultiplyPoint3x4(rect.Position());
    return rect.GetTransform()->LocalPosition();
}

// The counterpart of LocalPosition, with the same split on the parent, so a value read by one can
// be written by the other.
void SetLocalPosition(RectTransform& rect, Vector3 local) {
    if (const RectTransform* parent = rect.ParentRect()) {
        rect.SetPosition(parent->LocalToWorldMatrix().MultiplyPoint3x4(local));
        return;
    }
    rect.GetTransform()->SetLocalPosition(local);
}

// A scroll view with no viewport set uses its own rectangle; null only when it has none either.
const RectTransform* ViewportOf(const engine::ScrollRect& scrollRect) {
    return scrollRect.viewport ? scrollRect.viewport : scrollRect.GetComponent<RectTransform>();
}

bool HasContent(const engine::ScrollRect& scrollRect) {
    if (scrollRect.content && ViewportOf(scrollRect)) return true;
    engine::Log::Error("ScrollRectExtensions: scroll view '" + scrollRect.Name() + "' has no content or viewport");
    return false;
}

}  // namespace

Vector2 ScrollRectExtensions::GetSnapToPositionForChild(const engine::ScrollRect& scrollRect,
                                                        const RectTransform& child) {
    if (!HasContent(scrollRect)) return Vector2::Zero();
    const Vector3 viewport = LocalPosition(*ViewportOf(scrollRect));
    const Vector3 childPosition = LocalPosition(child);
    // A viewport at (10, -20) and a child at (30, -100) give (-40, 120): the content moves against
    // the child's offset.
    return {-(viewport.x + childPosition.x), -(viewport.y + childPosition.y)};
}

Vector2 ScrollRectExtensions::GetSnapToPositionForChildNormalized(const engine::ScrollRect& scrollRect,
                                                                  const RectTransform& child) {
    if (!HasContent(scrollRect)) return scrollRect.NormalizedPosition();
    RectTransform& content = *scrollRect.content;
    // Both the anchored position and the Transform's position are remembered, because the move
    // below can change either.
    const Vector2 anchoredPosition = content.anchoredPosition;
    const Vector3 transformPosition = content.GetTransform()->LocalPosition();

    const Vector2 snap = GetSnapToPositionForChild(scrollRect, child);
    // The normalised position is read from the live layout, so the content is really moved for a
    // moment. The const scroll view does not prevent this, since the content is reached through a
    // pointer.
    SetLocalPosition(content, Vector3(snap, transformPosition.z));
    const Vector2 normalized = scrollRect.NormalizedPosition();

    // Must come after the reading above and before the return; otherwise a mere query would scroll
    // the view.
    content.anchoredPosition = anchoredPosition;
    content.GetTransform()->SetLocalPosition(transformPosition);
    return normalized;
}

void ScrollRectExtensions::SnapToChildPosition(engine::ScrollRect& scrollRect, const RectTransform& child) {
    if (!HasContent(scrollRect)) return;
    RectTransform& content = *scrollRect.content;
    const Vector2 snap = GetSnapToPositionForChild(scrollRect, child);
    SetLocalPosition(content, Vector3(snap, LocalPosition(content).z));
}

}  // namespace Vorn::Helper
