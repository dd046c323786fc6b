/*
 * Draws a small set of named sprites as flat coloured polygons. Paint picks the shapes by name,
 * FillAll goes through them in order, and Fill cuts each into triangles, whose points Within
 * carries from the unit square to the window. The outlines and colours are constants, so a new
 * picture needs only its outlines and a branch in Paint. The order inside a branch matters, as
 * later shapes cover earlier ones.
 */
#include "app/view/IconPainter.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>

namespace app {

namespace {

using engine::Color;
using engine::Vector2;

// A convex outline in the image's own square (0..1, y up), filled in one colour.
struct Shape {
    // Views the points without owning them; the outlines below are constants that live as long as
    // the program.
    std::span<const Vector2> outline;
    Color colour;
};

constexpr Color GemLight{0.55f, 0.92f, 1.0f, 1.0f};
constexpr Color GemDark{0.12f, 0.55f, 0.85f, 1.0f};
constexpr Color GoldRim{0.80f, 0.55f, 0.08f, 1.0f};
constexpr Color GoldFace{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color BoostMark{1.0f, 0.93f, 0.45f, 1.0f};
constexpr Color BoxBody{0.62f, 0.40f, 0.20f, 1.0f};
constexpr Color BoxBand{0.95f, 0.78f, 0.30f, 1.0f};
constexpr Color RuneMark{0.90f, 0.95f, 1.0f, 1.0f};
constexpr Color RuneStone{0.35f, 0.38f, 0.50f, 1.0f};

// The crown's bottom edge and the point's top edge are the same line at 0.62, so the two leave no
// gap.
constexpr std::array<Vector2, 4> GemCrown{{{0.15f, 0.62f}, {0.32f, 0.85f}, {0.68f, 0.85f}, {0.85f, 0.62f}}};
constexpr std::array<Vector2, 3> GemPoint{{{0.15f, 0.62f}, {0.85f, 0.62f}, {0.5f, 0.1f}}};
constexpr std::array<Vector2, 8> CoinRim{{{0.32f, 0.06f},
                                          {0.06f, 0.32f},
                                          {0.06f, 0.68f},
                                          {0.32f, 0.94f},
                                          {0.68f, 0.94f},
                                          {0.94f, 0.68f},
                                          {0.94f, 0.32f},
                                          {0.68f, 0.06f}}};
// Lies 0.12 inside the rim all round, which leaves the rim showing as a ring.
constexpr std::array<Vector2, 8> CoinFace{{{0.37f, 0.18f},
                                           {0.18f, 0.37f},
                                           {0.18f, 0.63f},
                                           {0.37f, 0.82f},
                                           {0.63f, 0.82f},
                                           {0.82f, 0.63f},
                                           {0.82f, 0.37f},
                                           {0.63f, 0.18f}}};
constexpr std::array<Vector2, 3> ArrowHead{{{0.15f, 0.5f}, {0.5f, 0.92f}, {0.85f, 0.5f}}};
constexpr std::array<Vector2, 4> ArrowStem{{{0.36f, 0.08f}, {0.36f, 0.5f}, {0.64f, 0.5f}, {0.64f, 0.08f}}};
constexpr std::array<Vector2, 3> ChevronBack{{{0.1f, 0.15f}, {0.1f, 0.85f}, {0.5f, 0.5f}}};
constexpr std::array<Vector2, 3> ChevronFront{{{0.5f, 0.15f}, {0.5f, 0.85f}, {0.9f, 0.5f}}};
constexpr std::array<Vector2, 4> LeftSquare{{{0.08f, 0.08f}, {0.08f, 0.62f}, {0.62f, 0.62f}, {0.62f, 0.08f}}};
// Overlaps the left square between 0.38 and 0.62; it is painted second and so lies on top.
constexpr std::array<Vector2, 4> RightSquare{{{0.38f, 0.38f}, {0.38f, 0.92f}, {0.92f, 0.92f}, {0.92f, 0.38f}}};
constexpr std::array<Vector2, 4> BoxWhole{{{0.1f, 0.1f}, {0.1f, 0.8f}, {0.9f, 0.8f}, {0.9f, 0.1f}}};
constexpr std::array<Vector2, 4> BoxLid{{{0.05f, 0.62f}, {0.05f, 0.85f}, {0.95f, 0.85f}, {0.95f, 0.62f}}};
constexpr std::array<Vector2, 4> BoxStrap{{{0.42f, 0.1f}, {0.42f, 0.85f}, {0.58f, 0.85f}, {0.58f, 0.1f}}};
constexpr std::array<Vector2, 4> RuneDiamond{{{0.5f, 0.12f}, {0.22f, 0.5f}, {0.5f, 0.88f}, {0.78f, 0.5f}}};

// Uses three corners and takes the upper-right one to complete the parallelogram. Unit y runs up
// while window y runs down: with ll (10, 110), ul (10, 10) and lr (110, 110), the point (0.5, 0.1)
// lands at (60, 100).
Vector2 Within(const Corners& corners, Vector2 unit) {
    const auto [ll, ul, ur, lr] = corners;
    return ll + (lr - ll) * unit.x + (ul - ll) * unit.y;
}

// Splits the outline into a fan around its first point: eight points give six triangles. The fan
// matches the shape only while the outline is convex. The outline must have at least one point, as
// front is read before the loop.
void Fill(DrawList& list, const Corners& corners, const Shape& shape, Color tint) {
    const Vector2 first = Within(corners, shape.outline.front());
    for (std::size_t i = 1; i + 1 < shape.outline.size(); ++i)
        list.Add(FilledTriangle{{first, Within(corners, shape.outline[i]), Within(corners, shape.outline[i + 1])},
                                shape.colour * tint});
}

void FillAll(DrawList& list, const Corners& corners, std::initializer_list<Shape> shapes, Color tint) {
    for (const Shape& shape : shapes) Fill(list, corners, shape, tint);
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test must come first: for a shorter text the subtraction would wrap round and
    // substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool IconPainter::Paint(DrawList& list, std::string_view name, const Corners& corners, Color tint) {
    if (name == "gem") {
        FillAll(list, corners, {{GemCrown, GemLight}, {GemPoint, GemDark}}, tint);
    } else if (name == "gold" || name == "boost_income") {
        FillAll(list, corners, {{CoinRim, GoldRim}, {CoinFace, GoldFace}}, tint);
    } else if (name == "boost_level") {
        FillAll(list, corners, {{ArrowHead, BoostMark}, {ArrowStem, BoostMark}}, tint);
    } else if (name == "boost_speed") {
        FillAll(list, corners, {{ChevronBack, BoostMark}, {ChevronFront, BoostMark}}, tint);
    } else if (name == "boost_merge") {
        FillAll(list, corners, {{LeftSquare, BoostMark}, {RightSquare, GoldRim}}, tint);
    } else if (StartsWith(name, "Boxes/")) {
        FillAll(list, corners, {{BoxWhole, BoxBody}, {BoxLid, BoxBand}, {BoxStrap, BoxBand}}, tint);
    } else if (StartsWith(name, "Runes/") && EndsWith(name, "Symbol")) {
        FillAll(list, corners, {{RuneDiamond, RuneMark}}, tint);
    } else if (StartsWith(name, "Runes/") && EndsWith(name, "Background")) {
        FillAll(list, corners, {{CoinRim, RuneStone}}, tint);
    } else {
        // Reached before any shape is added, so the caller can fill the corners itself. A rune
        // name with neither ending comes here too.
        return false;
    }
    return true;
}

}  // namespace app
