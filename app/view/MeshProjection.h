#pragma once
// A renderer's mesh as the camera shows it: every vertex through the object's transform onto
// the window.

#include <optional>
#include <vector>

#include "app/view/DrawList.h"
#include "app/view/WindowSpace.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace app {

struct ProjectedMesh {
    std::vector<engine::Vector2> points;  // one per vertex
    std::vector<int> triangles;           // indices into points, three per triangle

    engine::Rect Box() const;
    // Every whole triangle, filled with one colour.
    void Paint(DrawList& list, engine::Color colour) const;
};

// The mesh where `placement` puts it; nothing without vertices, or when a vertex lies behind the
// camera.
std::optional<ProjectedMesh> ProjectMesh(const engine::Mesh& mesh, const engine::Transform::WorldPlacement& placement,
                                         const WindowProjection& window);

}  // namespace app
