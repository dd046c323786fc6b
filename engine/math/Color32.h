#pragma once
// Colour as four bytes, the form textures and vertex colours are stored in.

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to 0..1 and rounded to the nearest of 0..255.
    explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

    static Color32 Lerp(Color32 from, Color32 to, float t) {
        return Color32(Color::Lerp(from.ToColor(), to.ToColor(), t));
    }

private:
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
};

}  // namespace engine
