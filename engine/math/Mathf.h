#pragma once
// Scalar helpers with the engine's conventions (single precision, degrees for angles).

#include <cmath>
#include <limits>

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The smallest positive single-precision value (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when the ends are equal.
    static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
    // Interpolates the shorter way round the circle.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    // Moves by at most maxDelta; lands exactly on the target once it is within reach.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Critically damped spring toward the target; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);

    // |a − b| below a millionth of the larger magnitude, with a floor of 8 × Epsilon near zero.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    // t wrapped into 0..length.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // t bounced between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest signed difference between two angles in degrees, in -180..180.
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    // Halves round to the even neighbour.
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }

    // Deterministic two-dimensional gradient noise in 0..1; 0.5 on every integer lattice point.
    static float PerlinNoise(float x, float y);
};

}  // namespace engine
