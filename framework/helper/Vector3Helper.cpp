#include "framework/helper/Vector3Helper.h"

#include "engine/core/Log.h"

namespace Vorn::Helper {

using engine::Vector3;

float Vector3Helper::InverseLerp(Vector3 a, Vector3 b, Vector3 value) {
    const Vector3 ab = b - a;
    const float lengthSquared = Vector3::Dot(ab, ab);
    if (lengthSquared == 0.0f) {
        engine::Log::Error("Vector3Helper.InverseLerp: the two ends are equal");
        return 0.0f;
    }
    return Vector3::Dot(value - a, ab) / lengthSquared;
}

}  // namespace Vorn::Helper
