/*
 * Holds an RGBA colour as four floats, with channel-wise arithmetic, indexing and interpolation
 * all defined inline. No operator clamps its result, so sums and scaled colours may leave 0..1.
 * Lerp limits t alone and passes the work to LerpUnclamped.
 */
#pragma once
// Linear float colour, channels nominally 0..1.

#include "engine/math/Mathf.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Alpha starts at 0, so Color() equals Clear(), while the constructor taking three floats
    // gives an opaque colour.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    // Every index other than 0, 1 and 2 selects a; there is no range check.
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr bool operator==(const Color&) const = default;

    static Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha is scaled along with the rest: White() * 0.5f has alpha 0.5.
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, Color c) { return c * s; }
constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }

}  // namespace engine
