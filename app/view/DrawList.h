#pragma once
// One frame's picture as flat shapes in window pixels (origin top-left, y down), in drawing
// order: later shapes cover earlier ones. The painters fill it from the scene; a front end
// only has to draw the shapes, so the picture can be checked without a window.

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace app {

// Corners in the order lower-left, upper-left, upper-right, lower-right of the shape's own
// rectangle, which may be turned on the window.
using Corners = std::array<engine::Vector2, 4>;

struct FilledQuad {
    Corners corners;
    engine::Color colour;

    bool operator==(const FilledQuad&) const = default;
};

struct QuadOutline {
    Corners corners;
    engine::Color colour;
    float thickness = 1.0f;

    bool operator==(const QuadOutline&) const = default;
};

struct FilledTriangle {
    std::array<engine::Vector2, 3> corners;
    engine::Color colour;

    bool operator==(const FilledTriangle&) const = default;
};

// Text laid out inside a box (x, y the top-left corner), wrapped to its width.
struct TextLabel {
    engine::Rect box;
    std::string text;
    float pixelSize = 14.0f;
    engine::Color colour;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;

    bool operator==(const TextLabel&) const = default;
};

using DrawCommand = std::variant<FilledQuad, QuadOutline, FilledTriangle, TextLabel>;

struct DrawList {
    std::vector<DrawCommand> commands;

    void Add(DrawCommand command) { commands.push_back(std::move(command)); }
};

// The axis-aligned box around four corners.
engine::Rect BoundingBox(const Corners& corners);
// Corners of an axis-aligned window box, in the order above.
Corners BoxCorners(const engine::Rect& box);

}  // namespace app
