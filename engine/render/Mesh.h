#pragma once
// A mesh as a record of its vertices and triangles; enough for bounds and for a front end to
// draw it.

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Vertex colours: one per vertex, or none.
    std::vector<Color> colors;

    // The box around the vertices; empty (zero size at the origin) without vertices.
    Bounds LocalBounds() const;
};

}  // namespace engine
