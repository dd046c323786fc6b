/*
 * Finds the box around a mesh's vertices in one pass.
 */
#include "engine/render/Mesh.h"

namespace engine {

Bounds Mesh::LocalBounds() const {
    Bounds bounds;
    if (vertices.empty()) return bounds;
    // Starting at a vertex keeps the default box's origin out of the result.
    bounds.SetMinMax(vertices.front(), vertices.front());
    for (const Vector3& v : vertices) bounds.Encapsulate(v);
    return bounds;
}

}  // namespace engine
