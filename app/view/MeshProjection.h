#pragma once
// A renderer's mesh as the camera shows it: every vertex through the object's transform onto
// the window.

#include <optional>
#include <vector>

#include "app/view/DrawList.h"

namespace engine {
class Camera;
class MeshFilter;
}  // namespace engine

namespace app {

struct ProjectedMesh {
    std::vector<engine::Vector2> points;  // one per vertex
    std::vector<int> triangles;           // indices into points, three per triangle

    engine::Rect Box() const;
    // Every whole triangle, filled with one colour.
    void Paint(DrawList& list, engine::Color colour) const;
};

// Nothing without a mesh or vertices, or when a vertex lies behind the camera.
std::optional<ProjectedMesh> ProjectMesh(const engine::MeshFilter& filter, const engine::Camera& camera);

}  // namespace app
