/*
 * Fits a mesh into a rectangle on a canvas by way of its bounding sphere. PaintCanvasMesh measures
 * the sphere, scales each vertex about the mesh's centre, places it with the rect transform's
 * matrix, and converts it to window pixels. The two resulting point lists then go to
 * ProjectPoints, and the faces are painted with the colours of the filter's renderer.
 */
#include "app/view/CanvasMeshPainter.h"

#include <algorithm>
#include <cmath>

#include "app/view/MeshProjection.h"
#include "app/view/WindowSpace.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace app {

namespace {

using engine::Vector3;

constexpr float Fill = 0.9f;

// Starts from opaque white, the colour returned if the block does not fill it in.
engine::Color Property(const engine::MaterialPropertyBlock& block, const char* name) {
    engine::Color colour{1, 1, 1, 1};
    block.TryGetColor(name, colour);
    return colour;
}

MeshPaints PaintsOf(const engine::MeshFilter& filter) {
    const auto* renderer = filter.GetGameObject()->GetComponent<engine::MeshRenderer>();
    if (!renderer) return {};
    const engine::MaterialPropertyBlock& block = renderer->GetPropertyBlock();
    return {Property(block, "_RedFilter"), Property(block, "_GreenFilter"), Property(block, "_BlueFilter"),
            Property(block, "_YellowFilter")};
}

// The distance from the centre to the farthest vertex. It is 0 when all vertices lie on the
// centre.
float Radius(const engine::Mesh& mesh, Vector3 centre) {
    float radius = 0;
    for (const Vector3& vertex : mesh.vertices) radius = std::max(radius, (vertex - centre).Magnitude());
    return radius;
}

}  // namespace

void PaintCanvasMesh(DrawList& list, const engine::MeshFilter& filter,
                     const engine::RectTransform::Placement& placement, float screenHeight, float alpha) {
    const engine::Mesh* mesh = filter.sharedMesh.get();
    if (!mesh || mesh->vertices.empty()) return;
    const Vector3 centre = mesh->LocalBounds().center;
    const float radius = Radius(*mesh, centre);
    // The radius divides below, so a mesh without any extent is dropped here.
    if (radius <= 0) return;
    const engine::Rect& rect = placement.rect;
    // In a rectangle of 200 by 100 a mesh of radius 0.5 gets a scale of 100 * 0.9 / 1 = 90, so its
    // sphere is 90 across.
    const float scale = std::min(rect.width, rect.height) * Fill / (2 * radius);
    const Vector3 middle(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0);
    std::vector<Vector3> world;
    std::vector<Vector3> window;
    world.reserve(mesh->vertices.size());
    window.reserve(mesh->vertices.size());
    // Both lists get one point per vertex in the mesh's order, so an index means the same vertex
    // in each. The window point keeps the world z as its third coordinate.
    for (const Vector3& vertex : mesh->vertices) {
        world.push_back(placement.localToWorld.MultiplyPoint3x4(middle + (vertex - centre) * scale));
        const engine::Vector2 shown = ScreenToWindow(world.back().ToVector2(), screenHeight);
        window.emplace_back(shown.x, shown.y, world.back().z);
    }
    ProjectPoints(*mesh, world, window, Vector3::Forward()).PaintLit(list, PaintsOf(filter), alpha);
}

}  // namespace app
