#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// The size is the parent's size times (anchorMax - anchorMin) plus sizeDelta; the pivot sits at
// the anchor reference point (the anchors' box at the pivot's fraction) plus anchoredPosition.
// Rotation, scale and depth (local z) come from the object's Transform. An element without a
// rect parent is placed by its Transform alone; the root rectangle of a screen-space canvas is
// the screen itself, divided by the canvas's scale factor, so its world space is screen pixels.
//
// The layout is authoritative for x and y: move an element with anchoredPosition or
// SetPosition here, not with Transform::SetPosition.

#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
    VORN_CLASS(RectTransform, Component)

public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition{};

    // Stretches to the parent's rectangle with no margin.
    void StretchToParent();

    // Distances of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // The resolved rectangle in its own space, the pivot at the origin.
    engine::Rect Rect() const;
    // The resolved rectangle in the space of the root canvas, origin at its lower-left corner,
    // ignoring rotation (the box around the rotated corners).
    engine::Rect CanvasRect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // The resolved rectangle (Rect()) and its matrix to world space (LocalToWorldMatrix()).
    // Asking for those one at a time walks every parent again for each; Place resolves each
    // parent once, and a walk down the tree places each element from its parent's placement.
    struct Placement {
        engine::Rect rect;
        Matrix4x4 localToWorld;

        // As GetWorldCorners().
        std::array<Vector3, 4> WorldCorners() const;
    };
    Placement Place() const;
    // For an element whose parent's rect transform lies at `parent` and which is not the root
    // of a screen-space canvas: the same as Place(), from the parent's placement alone.
    Placement PlaceIn(const Placement& parent) const;
    // For an element whose parent has no rect transform and which is not the root of a
    // screen-space canvas: the same as Place(), without looking either up.
    Placement PlaceUnderPlainParent() const;
    // World position of the pivot; setting it moves anchoredPosition (and the Transform's
    // placement for an element without a rect parent).
    Vector3 Position() const;
    void SetPosition(Vector3 world);

    Matrix4x4 LocalToWorldMatrix() const;
    // Where a screen point falls in this element's own space (the Rect() space): along the
    // view axis for a screen canvas, through the canvas's event camera for a world canvas.
    // False when the point's ray misses the element's plane or there is no camera.
    // `distance` receives the distance along a world canvas's camera ray (0 on screen canvases).
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local, float* distance = nullptr) const;
    // The rect transform of the parent object, if it has one.
    RectTransform* ParentRect() const;
    // The nearest canvas at or above this element, and the outermost one.
    Canvas* GetCanvas() const;
    Canvas* GetRootCanvas() const;

private:
    Vector2 ParentSize() const;
    // The rectangle of this size around the pivot.
    engine::Rect PivotedRect(Vector2 size) const;
    // The size inside a parent rectangle of `parentSize`.
    Vector2 SizeIn(Vector2 parentSize) const;
    // Pivot position in the space of a parent rectangle.
    Vector2 PivotIn(const engine::Rect& parentRect) const;
    // The matrix to world space inside a rect parent placed at these.
    Matrix4x4 MatrixIn(const engine::Rect& parentRect, const Matrix4x4& parentToWorld) const;
    // Without a rect parent: placed by its Transform alone.
    Matrix4x4 TransformMatrix() const;
    // The root rectangle of a screen-space canvas is the screen over the canvas's scale factor.
    Matrix4x4 ScreenRootMatrix(const Canvas& canvas) const;
    // Its canvas when it is the root of a screen-space canvas, else null.
    const Canvas* ScreenRootCanvas() const;
    bool IsScreenRoot() const;
};

}  // namespace engine
