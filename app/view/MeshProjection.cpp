#include "app/view/MeshProjection.h"

namespace app {

engine::Rect ProjectedMesh::Box() const {
    engine::Vector2 min = points.front();
    engine::Vector2 max = points.front();
    for (const engine::Vector2& p : points) {
        min = engine::Vector2::Min(min, p);
        max = engine::Vector2::Max(max, p);
    }
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void ProjectedMesh::Paint(DrawList& list, engine::Color colour) const {
    const auto count = static_cast<int>(points.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        list.Add(FilledTriangle{{points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)],
                                 points[static_cast<std::size_t>(c)]},
                                colour});
    }
}

std::optional<ProjectedMesh> ProjectMesh(const engine::Mesh& mesh, const engine::Transform::WorldPlacement& placement,
                                         const WindowProjection& window) {
    if (mesh.vertices.empty()) return std::nullopt;
    ProjectedMesh projected;
    projected.triangles = mesh.triangles;
    projected.points.reserve(mesh.vertices.size());
    for (const engine::Vector3& vertex : mesh.vertices) {
        const std::optional<engine::Vector2> point = window.WorldToWindow(placement.TransformPoint(vertex));
        if (!point) return std::nullopt;
        projected.points.push_back(*point);
    }
    return projected;
}

}  // namespace app
