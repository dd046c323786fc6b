#pragma once
// A mesh as a record of its vertices and triangles; enough for bounds and for a front end to
// draw it.

#include <string>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    // The box around the vertices; empty (zero size at the origin) without vertices.
    Bounds LocalBounds() const;
};

}  // namespace engine
