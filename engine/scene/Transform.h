#pragma once
// Position, rotation and scale of a game object, local to its parent. Every game object has
// exactly one, added when it is created; the hierarchy itself is kept by GameObject.

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
    VORN_CLASS(Transform, Component)

public:
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position) { localPosition = position; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation) { localRotation = rotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) { localScale = scale; }

    // World placement, through every parent.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    // World scale, ignoring the skew a rotated parent's non-uniform scale would add.
    Vector3 LossyScale() const;

    // Position, rotation and scale at once, through each parent once: asking for them one by
    // one walks every parent again for each, and a caller with many points to place (a mesh's
    // vertices) takes them once.
    struct WorldPlacement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;

        Vector3 TransformPoint(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
    };
    WorldPlacement World() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The parent object's transform, or nullptr for a root.
    Transform* GetParent() const;

private:
    void DestroyNow() override {}

    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale{1, 1, 1};
};

}  // namespace engine
