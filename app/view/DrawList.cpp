/*
 * Finds the box around four window corners and gives a box's corners in the order the shapes use.
 */
#include "app/view/DrawList.h"

namespace app {

engine::Rect BoundingBox(const Corners& corners) {
    engine::Vector2 min = corners[0];
    engine::Vector2 max = corners[0];
    for (std::size_t i = 1; i < corners.size(); ++i) {
        min = engine::Vector2::Min(min, corners[i]);
        max = engine::Vector2::Max(max, corners[i]);
    }
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// Window y grows downwards, so the lower corners take YMax and the upper ones YMin.
Corners BoxCorners(const engine::Rect& box) {
    return {engine::Vector2{box.XMin(), box.YMax()}, engine::Vector2{box.XMin(), box.YMin()},
            engine::Vector2{box.XMax(), box.YMin()}, engine::Vector2{box.XMax(), box.YMax()}};
}

}  // namespace app
