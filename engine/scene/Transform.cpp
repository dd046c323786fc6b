#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::GetParent() const {
    GameObject* parent = GetGameObject()->GetParent();
    return parent ? parent->GetTransform() : nullptr;
}

Transform::Vector3 Transform::Position() const {
    Transform* parent = GetParent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 position) {
    Transform* parent = GetParent();
    localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Transform::Quaternion Transform::Rotation() const {
    Transform* parent = GetParent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* parent = GetParent();
    localRotation = parent ? detail::Inverse(parent->Rotation()) * rotation : rotation;
}

Transform::Vector3 Transform::LossyScale() const {
    Transform* parent = GetParent();
    return parent ? detail::Scale(parent->LossyScale(), localScale) : localScale;
}

Transform::Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + detail::Rotate(Rotation(), detail::Scale(LossyScale(), local));
}

Transform::Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 unrotated = detail::Rotate(detail::Inverse(Rotation()), world - Position());
    return detail::Unscale(unrotated, LossyScale());
}

}  // namespace engine
