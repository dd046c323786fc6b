#pragma once
// One key of an AnimationCurve: a value at a time, with the slopes on either side.

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving from the previous key
    float outTangent = 0.0f;  // slope leaving toward the next key; infinite holds the value (a step)

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    constexpr bool operator==(const Keyframe&) const = default;
};

}  // namespace engine
