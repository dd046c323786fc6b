#pragma once
// Placing a scroll view's content so that one of its children sits at the viewport's origin.
//
// Positions are local positions: the content's in its parent's space, the viewport's and the
// child's in theirs. The engine lays out on demand, so every read sees the current layout.

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Vorn::Helper {

class ScrollRectExtensions {
public:
    ScrollRectExtensions() = delete;

    // The content position −(viewport local position + child local position), x and y. Zero,
    // with an error line, for a scroll view without content.
    static engine::Vector2 GetSnapToPositionForChild(const engine::ScrollRect& scrollRect,
                                                     const engine::RectTransform& child);
    // The normalised position the scroll view would have with the content at that snap
    // position; the content is left where it was.
    static engine::Vector2 GetSnapToPositionForChildNormalized(const engine::ScrollRect& scrollRect,
                                                               const engine::RectTransform& child);
    // Moves the content to the snap position, keeping its z.
    static void SnapToChildPosition(engine::ScrollRect& scrollRect, const engine::RectTransform& child);
};

}  // namespace Vorn::Helper
