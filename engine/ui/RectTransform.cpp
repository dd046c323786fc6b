/*
 * Resolves anchors, pivot and offsets into a rectangle and a matrix to world space. Three cases
 * are told apart: the root of a screen-space canvas takes both from the screen, a child of another
 * rect is computed from its parent's rectangle and matrix, and an element under a plain parent
 * follows its Transform. Nothing is cached, so rectangle and matrix queries walk up the parents
 * again and pick up field changes at once. Conversions between spaces go through the world matrix
 * and its inverse.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "engine/device/Screen.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Far enough behind any UI depth that a screen ray starts in front of everything.
constexpr float kScreenRayStart = -1.0e5f;

Matrix4x4 TransformToWorld(const Transform* transform) {
    if (!transform) return Matrix4x4::Identity();
    // One walk up the parents for all three.
    const Transform::WorldPlacement world = transform->World();
    return Matrix4x4::TRS(world.position, world.rotation, world.scale);
}

// The object's component of a final class, told by its exact class: the same answer as
// GetComponent, without a dynamic_cast on every other component of every object placed.
template <class T>
T* ComponentOfFinalClass(const GameObject& object) {
    // An exact typeid match would miss subclasses, so the class must not allow them.
    static_assert(std::is_final_v<T>);
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (Component* component = object.GetComponentAt(i); typeid(*component) == typeid(T))
            return static_cast<T*>(component);
    return nullptr;
}

// Keep this order: GetWorldCorners() promises it to callers.
std::array<Vector3, 4> LocalCorners(const Rect& r) {
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMin(), 0}};
}

}  // namespace

void RectTransform::StretchToParent() {
    anchorMin = Vector2::Zero();
    anchorMax = Vector2::One();
    sizeDelta = Vector2::Zero();
    anchoredPosition = Vector2::Zero();
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Moves one corner and keeps the other. With pivot 0.5, size 100 and position 0, the offsets
    // are -50 and 50; setting the minimum to -30 gives a change of 20, size 80 and position 10, so
    // the maximum stays 50.
    const Vector2 change = offset - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += Vector2::Scale(change, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    // The mirror case: the growth is shared out by the pivot so that OffsetMin() does not move.
    const Vector2 change = offset - OffsetMax();
    sizeDelta += change;
    anchoredPosition += Vector2::Scale(change, pivot);
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject()->GetParent();
    return parent ? ComponentOfFinalClass<RectTransform>(*parent) : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetComponentInParent<Canvas>(); }

Canvas* RectTransform::GetRootCanvas() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->RootCanvas() : nullptr;
}

const Canvas* RectTransform::ScreenRootCanvas() const {
    const Canvas* canvas = ComponentOfFinalClass<Canvas>(*GetGameObject());
    return canvas && canvas->IsScreenSpace() && canvas->IsRootCanvas() ? canvas : nullptr;
}

bool RectTransform::IsScreenRoot() const { return ScreenRootCanvas(); }

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Rect().Size() : Vector2::Zero();
}

// A width of 200 with pivot 0.25 runs from -50 to 150.
engine::Rect RectTransform::PivotedRect(Vector2 size) const { return {-Vector2::Scale(size, pivot), size}; }

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200; a sizeDelta of -20 leaves 180.
    return Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
}

engine::Rect RectTransform::Rect() const {
    if (const Canvas* canvas = ScreenRootCanvas()) return PivotedRect(canvas->CanvasSize());
    return PivotedRect(SizeIn(ParentSize()));
}

Vector2 RectTransform::PivotIn(const engine::Rect& parentRect) const {
    // The pivot's fraction is taken within the anchors' box: anchors 0 and 1 with pivot 0.5 give
    // 0.5, so in a parent running from -100 to 100 an anchoredPosition of 10 puts the pivot at 10.
    const Vector2 anchorAtPivot = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchorAtPivot) + anchoredPosition;
}

Matrix4x4 RectTransform::MatrixIn(const engine::Rect& parentRect, const Matrix4x4& parentToWorld) const {
    const Transform* transform = GetTransform();
    // Only depth is read from the Transform's position; its x and y have no effect under a rect
    // parent.
    const Vector3 local(PivotIn(parentRect), transform->LocalPosition().z);
    return parentToWorld * Matrix4x4::TRS(local, transform->LocalRotation(), transform->LocalScale());
}

Matrix4x4 RectTransform::ScreenRootMatrix(const Canvas& canvas) const {
    const float scale = canvas.ScaleFactor();
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // The rectangle is the screen divided by the scale, so scaling it around this point puts its
    // lower-left corner at world (0, 0) and makes one world unit one pixel. The object's own
    // Transform is not used.
    return Matrix4x4::TRS(Vector3(Vector2::Scale(screen, pivot)), Quaternion::Identity(), Vector3{scale, scale, scale});
}

Matrix4x4 RectTransform::TransformMatrix() const {
    const Transform* transform = GetTransform();
    return TransformToWorld(transform->GetParent()) *
           Matrix4x4::TRS(transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale());
}

Matrix4x4 RectTransform::LocalToWorldMatrix() const {
    if (const Canvas* canvas = ScreenRootCanvas()) return ScreenRootMatrix(*canvas);
    // Each level resolves the parent's rectangle and its matrix in separate walks, so the cost
    // grows with the square of the depth; prefer Place() for deep trees or when both are needed.
    if (const RectTransform* parent = ParentRect()) return MatrixIn(parent->Rect(), parent->LocalToWorldMatrix());
    return TransformMatrix();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const { return Place().WorldCorners(); }

std::array<Vector3, 4> RectTransform::Placement::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners(rect);
    for (Vector3& corner : corners) corner = localToWorld.MultiplyPoint3x4(corner);
    return corners;
}

RectTransform::Placement RectTransform::Place() const {
    // Tested before the parent, because the screen alone decides the placement of a screen root.
    if (const Canvas* canvas = ScreenRootCanvas())
        return {PivotedRect(canvas->CanvasSize()), ScreenRootMatrix(*canvas)};
    if (const RectTransform* parent = ParentRect()) return PlaceIn(parent->Place());
    return PlaceUnderPlainParent();
}

RectTransform::Placement RectTransform::PlaceUnderPlainParent() const {
    // A zero parent size makes the anchors drop out, leaving sizeDelta as the size, just as Rect()
    // finds it without a rect parent.
    return {PivotedRect(SizeIn(Vector2::Zero())), TransformMatrix()};
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    return {PivotedRect(SizeIn(parent.rect.Size())), MatrixIn(parent.rect, parent.localToWorld)};
}

engine::Rect RectTransform::CanvasRect() const {
    const RectTransform* root = this;
    if (const Canvas* canvas = GetRootCanvas(); canvas && canvas->GetRectTransform())
        root = canvas->GetRectTransform();
    else
        while (const RectTransform* parent = root->ParentRect()) root = parent;

    // Goes from this element's space to the world and back into the root's, so the result is in
    // canvas units rather than pixels.
    const Matrix4x4 toRoot = root->LocalToWorldMatrix().Inverse() * LocalToWorldMatrix();
    const Vector2 origin = root->Rect().Min();
    // Inverted infinities let the first corner set both bounds.
    Vector2 min{Mathf::Infinity, Mathf::Infinity};
    Vector2 max{-Mathf::Infinity, -Mathf::Infinity};
    for (const Vector3& corner : LocalCorners(Rect())) {
        const Vector2 p = toRoot.MultiplyPoint3x4(corner).ToVector2() - origin;
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Vector3 RectTransform::Position() const { return LocalToWorldMatrix().MultiplyPoint3x4(Vector3::Zero()); }

void RectTransform::SetPosition(Vector3 world) {
    if (IsScreenRoot()) return;  // the screen places it
    const RectTransform* parent = ParentRect();
    if (!parent) {
        GetTransform()->SetPosition(world);
        return;
    }
    // The parent's rectangle and matrix resolved in one walk.
    const Placement placed = parent->Place();
    const Vector3 local = placed.localToWorld.Inverse().MultiplyPoint3x4(world);
    // PivotIn already includes the current anchoredPosition, so the difference is the move still
    // needed: from 10 to a target of 30 adds 20.
    anchoredPosition += local.ToVector2() - PivotIn(placed.rect);
    Transform* transform = GetTransform();
    // Depth is not part of the layout, so it goes to the Transform, whose x and y are kept.
    transform->SetLocalPosition({transform->LocalPosition().x, transform->LocalPosition().y, local.z});
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local, float* distance) const {
    const Canvas* canvas = GetRootCanvas();
    // World space on a screen canvas is screen pixels, so the point itself serves as the ray's
    // origin, looking straight along z.
    Ray ray(Vector3(screenPoint, kScreenRayStart), Vector3::Forward());
    const bool onScreen = !canvas || canvas->IsScreenSpace();
    if (!onScreen) {
        const Camera* camera = canvas->EventCamera();
        if (!camera) return false;
        ray = camera->ScreenPointToRay(Vector3(screenPoint));
    }
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    const Vector3 normal = toWorld.MultiplyVector(Vector3::Forward());
    // A matrix that flattens the z axis, such as one with zero depth scale, gives the plane no
    // direction to face.
    if (normal.SqrMagnitude() == 0.0f) return false;
    const Plane plane(normal, toWorld.MultiplyPoint3x4(Vector3::Zero()));
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    // The hit point is in world space; the inverse brings it into the space of Rect(), with the
    // pivot at the origin. The output arguments are written only once the hit is certain, so a
    // false return leaves them untouched.
    local = toWorld.Inverse().MultiplyPoint3x4(ray.GetPoint(enter)).ToVector2();
    if (distance) *distance = onScreen ? 0.0f : enter;
    return true;
}

}  // namespace engine
