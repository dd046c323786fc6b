#pragma once
// Changes to a transform's world placement.

namespace engine {
class Transform;
}

namespace Vorn::Helper {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Takes the other's world position, rotation and local scale; stays under its own parent.
    static void SyncTo(engine::Transform& transform, const engine::Transform& otherTransform);

    // Replace one coordinate of the world position.
    static void SetPosX(engine::Transform& transform, float value);
    static void SetPosY(engine::Transform& transform, float value);
    static void SetPosZ(engine::Transform& transform, float value);
};

}  // namespace Vorn::Helper
