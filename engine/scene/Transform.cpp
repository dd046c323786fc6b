/*
 * Works out world placement from the local fields by walking up the parents on each call. Nothing
 * is cached, so a moved parent shows in its children at once. The setters turn a world value back
 * into the parent's space and store only the local one.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::GetParent() const {
    GameObject* parent = GetGameObject()->GetParent();
    return parent ? parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    Transform* parent = GetParent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 position) {
    Transform* parent = GetParent();
    localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    Transform* parent = GetParent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* parent = GetParent();
    // World rotation is parent * local, so the parent's inverse has to multiply from the left.
    localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

Vector3 Transform::LossyScale() const {
    Transform* parent = GetParent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

Transform::WorldPlacement Transform::World() const {
    const Transform* parent = GetParent();
    if (!parent) return {localPosition, localRotation, localScale};
    const WorldPlacement above = parent->World();
    // With an unrotated parent at (10, 0, 0) and scale 2, local (1, 0, 0) gives world (12, 0, 0).
    return {above.TransformPoint(localPosition), above.rotation * localRotation,
            Vector3::Scale(above.scale, localScale)};
}

Vector3 Transform::TransformPoint(Vector3 local) const { return World().TransformPoint(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order: position, then rotation, then scale.
    Vector3 unrotated = Quaternion::Inverse(Rotation()) * (world - Position());
    return Vector3::Unscale(unrotated, LossyScale());
}

}  // namespace engine
