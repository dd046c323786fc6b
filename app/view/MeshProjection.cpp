/*
 * Turns a mesh into window points and a list of lit faces, then adds those to a draw list as
 * filled triangles. ProjectMesh places the vertices and passes them to ProjectPoints, which splits
 * off the depths and has LitFaces drop, shade and sort the faces. Colours enter at painting, so
 * one projection can serve different paints. PaintLit keeps its last coloured faces in a mutable
 * cache, so painting one const projection from two threads at once is a data race.
 */
#include "app/view/MeshProjection.h"

#include <algorithm>

#include "app/view/SameBits.h"

namespace app {

namespace {

using engine::Vector3;

// The two add up to 1.05, so a face squarely toward the light reaches the cap of 1, while one
// turned away from it keeps 0.45.
constexpr float Ambient = 0.45f;
constexpr float Diffuse = 0.6f;
// Toward the one light: above, to the left and in front of the board.
const Vector3 TowardLight = Vector3(-0.45f, 0.6f, -0.65f).Normalized();

bool Within(int corner, int count) { return corner >= 0 && corner < count; }

// Shares of banding, detail, main and glow of one vertex colour.
std::array<float, 4> PaintOf(engine::Color colour) {
    // The part red and green have in common is glow and is taken out of both: (0.75, 0.25, 0)
    // gives banding 0.5, detail 0, main 0 and glow 0.25.
    const float glow = std::min(colour.r, colour.g);
    return {colour.r - glow, colour.g - glow, colour.b, glow};
}

std::array<float, 4> MeanPaint(const engine::Mesh& mesh, const std::array<int, 3>& corners) {
    // Corners index the colours as they do the vertices, so a colour list of another length is
    // treated as no colours at all.
    if (mesh.colors.size() != mesh.vertices.size()) return {0, 0, 1, 0};
    std::array<float, 4> mean{};
    for (const int corner : corners) {
        // Split before averaging: one red, one green and one blue corner give a third each of
        // banding, detail and main, whereas their mean colour would read as glow and main.
        const std::array<float, 4> paint = PaintOf(mesh.colors[static_cast<std::size_t>(corner)]);
        for (std::size_t i = 0; i < mean.size(); ++i) mean[i] += paint[i] / 3.0f;
    }
    return mean;
}

struct Face {
    LitTriangle lit;
    float depth = 0;
};

// The face, when the camera sees its front.
std::optional<Face> FaceOf(const engine::Mesh& mesh, const std::vector<Vector3>& world,
                           const std::vector<float>& depths, const std::array<int, 3>& corners, Vector3 forward) {
    const auto at = [&](int i) { return world[static_cast<std::size_t>(corners[static_cast<std::size_t>(i)])]; };
    const Vector3 normal = Vector3::Cross(at(1) - at(0), at(2) - at(0)).Normalized();
    // `forward` runs from the camera into the scene, so a front face has a negative product; a
    // face seen exactly edge-on gives 0 and is dropped.
    if (Vector3::Dot(normal, forward) >= 0.0f) return std::nullopt;
    Face face;
    face.lit.corners = corners;
    // A product of 0.5 with the light gives 0.45 + 0.6 * 0.5 = 0.75; negative products count as 0,
    // so ambient light is the floor.
    face.lit.shade = std::min(1.0f, Ambient + Diffuse * std::max(0.0f, Vector3::Dot(normal, TowardLight)));
    face.lit.paint = MeanPaint(mesh, corners);
    // The sum of three depths sorts just as their mean would, so it is not divided.
    for (const int corner : corners) face.depth += depths[static_cast<std::size_t>(corner)];
    return face;
}

std::vector<LitTriangle> LitFaces(const engine::Mesh& mesh, const std::vector<Vector3>& world,
                                  const std::vector<float>& depths, Vector3 forward) {
    const auto count = static_cast<int>(world.size());
    std::vector<Face> faces;
    // One or two indices left over at the end form no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const std::array<int, 3> corners{mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]};
        // Must come before FaceOf, which indexes unchecked. PaintLit relies on it too when it
        // looks up points by these corners.
        if (!std::all_of(corners.begin(), corners.end(), [count](int c) { return Within(c, count); })) continue;
        if (auto face = FaceOf(mesh, world, depths, corners, forward)) faces.push_back(*face);
    }
    // Larger depths go first so that nearer faces are painted over them; the stable sort keeps
    // faces of equal depth in mesh order.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
    std::vector<LitTriangle> lit;
    lit.reserve(faces.size());
    for (const Face& face : faces) lit.push_back(face.lit);
    return lit;
}

}  // namespace

// Needs at least one point. Starting from a real point rather than zero keeps the window's origin
// from stretching the box.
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
        // These are the mesh's raw indices, which LitFaces did not filter, so they are checked
        // again here.
        if (!Within(a, count) || !Within(b, count) || !Within(c, count)) continue;
        list.Add(FilledTriangle{{points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)],
                                 points[static_cast<std::size_t>(c)]},
                                colour});
    }
}

void ProjectedMesh::PaintLit(DrawList& list, const MeshPaints& paints, float alpha) const {
    // The cache is keyed by paints and opacity alone, so `points` and `lit` must not change once
    // painted. The initial alpha of -1 makes the first call with a real opacity fill it.
    if (!SameBits(painted.paints, paints) || !SameBits(painted.alpha, alpha)) {
        painted.paints = paints;
        painted.alpha = alpha;
        painted.faces.clear();
        painted.faces.reserve(lit.size());
        for (const LitTriangle& face : lit) {
            const auto [a, b, c] = face.corners;
            painted.faces.push_back({{points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)],
                                      points[static_cast<std::size_t>(c)]},
                                     LitColour(face, paints, alpha)});
        }
    }
    list.commands.insert(list.commands.end(), painted.faces.begin(), painted.faces.end());
}

engine::Color LitColour(const LitTriangle& face, const MeshPaints& paints, float alpha) {
    const auto [banding, detail, main, glow] = face.paint;
    const float total = banding + detail + main + glow;
    // Corners that are all black leave no shares to divide by, so the face comes out black.
    if (total <= 0.0f) return {0, 0, 0, alpha};
    const engine::Color shaded = (paints.banding * banding + paints.detail * detail + paints.main * main) * face.shade;
    // Dividing by the total makes this a weighted mean. With banding 0.5, main 1, glow 0.5 and
    // shade 0.5, the weights are 0.125, 0.25 and, unshaded, 0.25.
    const engine::Color colour = (shaded + paints.glow * glow) * (1.0f / total);
    return {std::min(colour.r, 1.0f), std::min(colour.g, 1.0f), std::min(colour.b, 1.0f), alpha};
}

std::optional<ProjectedMesh> ProjectMesh(const engine::Mesh& mesh, const engine::Transform::WorldPlacement& placement,
                                         const WindowProjection& window) {
    if (mesh.vertices.empty()) return std::nullopt;
    std::vector<Vector3> world;
    std::vector<Vector3> shown;
    world.reserve(mesh.vertices.size());
    shown.reserve(mesh.vertices.size());
    for (const Vector3& vertex : mesh.vertices) {
        world.push_back(placement.TransformPoint(vertex));
        const std::optional<Vector3> point = window.WorldToWindowWithDepth(world.back());
        // One vertex behind the camera gives up the whole mesh, as triangles are not clipped here.
        if (!point) return std::nullopt;
        shown.push_back(*point);
    }
    return ProjectPoints(mesh, world, shown, window.Forward());
}

// `world` and `window` must both hold one entry per vertex, in mesh order: indices are checked
// against `world` and then used on the depths and points as well.
ProjectedMesh ProjectPoints(const engine::Mesh& mesh, const std::vector<Vector3>& world,
                            const std::vector<Vector3>& window, Vector3 forward) {
    ProjectedMesh projected;
    projected.triangles = mesh.triangles;
    projected.points.reserve(window.size());
    std::vector<float> depths;
    depths.reserve(window.size());
    for (const Vector3& point : window) {
        projected.points.push_back(point.ToVector2());
        depths.push_back(point.z);
    }
    projected.lit = LitFaces(mesh, world, depths, forward);
    return projected;
}

}  // namespace app
