/*
 * Measures a mesh's bounds in x and y and derives its centring offset and scale; depth is ignored.
 */
#include "game/board/visuals/ItemFitting.h"

#include <algorithm>
#include <limits>

ItemFit ItemFitting::Fit(const std::vector<engine::Vector3>& points, float typeFactor) {
    if (points.empty()) return {{}, typeFactor};
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const engine::Vector3& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    ItemFit fit;
    // Points spanning x 1 to 3 and y 0 to 1 give offset (-2, -0.5, 0) and scale 0.5 x typeFactor.
    fit.offset = engine::Vector3(-(minX + (maxX - minX) * 0.5f), -(minY + (maxY - minY) * 0.5f), 0);
    // A flat or single-point mesh would divide by zero: it keeps the plain factor.
    const float extent = std::max(maxX - minX, maxY - minY);
    fit.scale = (extent > 0 ? 1.0f / extent : 1.0f) * typeFactor;
    return fit;
}
