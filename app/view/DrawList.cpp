#include "app/view/DrawList.h"

namespace app {

engine::Rect BoundingBox(const Corners& corners) {
    engine::Vector2 min = corners[0];
    engine::Vector2 max = corners[0];
    for (const engine::Vector2& corner : corners) {
        min = engine::Vector2::Min(min, corner);
        max = engine::Vector2::Max(max, corner);
    }
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Corners BoxCorners(const engine::Rect& box) {
    return {engine::Vector2{box.XMin(), box.YMax()}, engine::Vector2{box.XMin(), box.YMin()},
            engine::Vector2{box.XMax(), box.YMin()}, engine::Vector2{box.XMax(), box.YMax()}};
}

}  // namespace app
