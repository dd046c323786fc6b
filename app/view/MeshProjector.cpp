/*
 * Reuses a filter's projection while the mesh data, placement and view behind it stay the same to
 * the bit. Current moves the projector to the present frame and drops stale entries before Project
 * serves or replaces one. Projections are shared, so one that a caller still holds outlives its
 * entry.
 */
#include "app/view/MeshProjector.h"

#include "app/view/SameBits.h"
#include "engine/core/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/render/MeshFilter.h"

namespace app {

MeshProjector& MeshProjector::Current() {
    MeshProjector& projector = engine::Runtime::Current().State<MeshProjector>();
    projector.StartFrame(engine::Time::FrameCount());
    return projector;
}

SharedProjection MeshProjector::Project(const engine::MeshFilter& filter, const WindowProjection& window) {
    const engine::Mesh* mesh = filter.sharedMesh.get();
    if (!mesh) return nullptr;
    const engine::Transform::WorldPlacement placement = filter.GetTransform()->World();
    if (const auto found = kept.find(&filter);
        found != kept.end() && MadeFrom(found->second, *mesh, placement, window)) {
        found->second.frame = frame;
        return found->second.projection;
    }
    std::optional<ProjectedMesh> projected = ProjectMesh(*mesh, placement, window);
    SharedProjection shared = projected ? std::make_shared<const ProjectedMesh>(std::move(*projected)) : nullptr;
    // A null result is kept too, so a mesh behind the camera is not projected again until
    // something changes.
    kept.insert_or_assign(&filter,
                          Kept{mesh->vertices, mesh->triangles, mesh->colors, placement, window, shared, frame});
    return shared;
}

bool MeshProjector::MadeFrom(const Kept& kept, const engine::Mesh& mesh,
                             const engine::Transform::WorldPlacement& placement, const WindowProjection& window) {
    // The small comparisons run first. Mesh contents are compared, not its address, so edits made
    // in place are noticed.
    return SameBits(kept.placement, placement) && kept.window.SameView(window) &&
           SameBits(kept.vertices, mesh.vertices) && SameBits(kept.triangles, mesh.triangles) &&
           SameBits(kept.colors, mesh.colors);
}

void MeshProjector::StartFrame(int now) {
    if (now == frame) return;
    // At frame 10, entries last used in frame 9 stay and those from frame 8 go.
    std::erase_if(kept, [now](const auto& entry) { return entry.second.frame < now - 1; });
    frame = now;
}

}  // namespace app
