#include "framework/helper/TransformExtensions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vorn::Helper {

void TransformExtensions::SyncTo(engine::Transform& transform, const engine::Transform& otherTransform) {
    transform.SetPosition(otherTransform.Position());
    transform.SetRotation(otherTransform.Rotation());
    // The local scale only means the same under the same parent; reparenting back keeps the
    // world placement just taken.
    engine::GameObject* object = transform.GetGameObject();
    engine::GameObject* initialParent = object->GetParent();
    object->SetParent(otherTransform.GetGameObject()->GetParent());
    transform.SetLocalScale(otherTransform.LocalScale());
    object->SetParent(initialParent);
}

void TransformExtensions::SetPosX(engine::Transform& transform, float value) {
    engine::Vector3 position = transform.Position();
    position.x = value;
    transform.SetPosition(position);
}

void TransformExtensions::SetPosY(engine::Transform& transform, float value) {
    engine::Vector3 position = transform.Position();
    position.y = value;
    transform.SetPosition(position);
}

void TransformExtensions::SetPosZ(engine::Transform& transform, float value) {
    engine::Vector3 position = transform.Position();
    position.z = value;
    transform.SetPosition(position);
}

}  // namespace Vorn::Helper
