#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = limitedTarget + (change + temp) * decay;

    // Never overshoot: a spring that crosses the target stops on it.
    const bool targetWasAhead = target - current > 0.0f;
    if (targetWasAhead == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

// ---- Perlin noise --------------------------------------------------------------------------

namespace {

// A fixed shuffle of 0..255, so the noise is the same on every run and machine.
constexpr std::array<std::uint8_t, 256> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
        const std::uint8_t swap = p[i];
        p[i] = p[j];
        p[j] = swap;
    }
    return p;
}

constexpr std::array<std::uint8_t, 256> kPermutation = MakePermutation();

int Hash(int x, int y) { return kPermutation[(kPermutation[x & 255] + y) & 255]; }

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of one of eight unit-ish gradients with the offset from the lattice corner.
float Gradient(int hash, float dx, float dy) {
    switch (hash & 7) {
        case 0:
            return dx + dy;
        case 1:
            return -dx + dy;
        case 2:
            return dx - dy;
        case 3:
            return -dx - dy;
        case 4:
            return dx;
        case 5:
            return -dx;
        case 6:
            return dy;
        default:
            return -dy;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The lattice repeats every 256 cells; wrapping first keeps huge coordinates in int range.
    const int ix = static_cast<int>(Repeat(fx, 256.0f)) & 255;
    const int iy = static_cast<int>(Repeat(fy, 256.0f)) & 255;
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);

    const float bottom = LerpUnclamped(Gradient(Hash(ix, iy), dx, dy), Gradient(Hash(ix + 1, iy), dx - 1, dy), u);
    const float top =
        LerpUnclamped(Gradient(Hash(ix, iy + 1), dx, dy - 1), Gradient(Hash(ix + 1, iy + 1), dx - 1, dy - 1), u);
    // With these gradients the raw value stays within -1..1.
    return Clamp01((LerpUnclamped(bottom, top, v) + 1.0f) * 0.5f);
}

}  // namespace engine
