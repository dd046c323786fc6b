#pragma once
// How readable a painted label is: the contrast ratio of its colour with what lies under its
// middle, from the relative luminance of each (sRGB, as accessibility guidelines define them).
// What lies under it is every filled shape painted before it there, blended over the window's
// own background.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <variant>

#include "app/view/DrawList.h"

namespace testing_support {

// The window's clear colour (28, 31, 38).
inline constexpr engine::Color WindowBackground{28 / 255.0f, 31 / 255.0f, 38 / 255.0f, 1.0f};

inline double RelativeLuminance(engine::Color colour) {
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

inline double ContrastRatio(engine::Color a, engine::Color b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` over an opaque `under`, by its alpha.
inline engine::Color Over(engine::Color top, engine::Color under) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1.0f};
}

// Inside the triangle, on either winding.
inline bool InTriangle(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    auto side = [](engine::Vector2 p, engine::Vector2 q, engine::Vector2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const float d1 = side(a, b, p);
    const float d2 = side(b, c, p);
    const float d3 = side(c, a, p);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

inline bool Covers(const app::DrawCommand& command, engine::Vector2 point) {
    if (const auto* quad = std::get_if<app::FilledQuad>(&command)) {
        const app::Corners& c = quad->corners;
        return InTriangle(point, c[0], c[1], c[2]) || InTriangle(point, c[0], c[2], c[3]);
    }
    if (const auto* triangle = std::get_if<app::FilledTriangle>(&command))
        return InTriangle(point, triangle->corners[0], triangle->corners[1], triangle->corners[2]);
    return false;
}

inline engine::Color FillColour(const app::DrawCommand& command) {
    if (const auto* quad = std::get_if<app::FilledQuad>(&command)) return quad->colour;
    return std::get<app::FilledTriangle>(command).colour;
}

// What the window shows at `point` once the first `count` commands are painted.
inline engine::Color ShownAt(const app::DrawList& list, std::size_t count, engine::Vector2 point) {
    engine::Color shown = WindowBackground;
    for (std::size_t i = 0; i < count && i < list.commands.size(); ++i)
        if (Covers(list.commands[i], point)) shown = Over(FillColour(list.commands[i]), shown);
    return shown;
}

// The contrast of the label at `index` with what lies under the middle of its box.
inline double LabelContrast(const app::DrawList& list, std::size_t index) {
    const auto& label = std::get<app::TextLabel>(list.commands[index]);
    const engine::Color under = ShownAt(list, index, label.box.Center());
    return ContrastRatio(Over(label.colour, under), under);
}

}  // namespace testing_support
