#pragma once
// A renderer's mesh as the camera shows it: every vertex through the object's transform onto
// the window, and the faces the camera sees, far to near, each with the light it catches.

#include <array>
#include <optional>
#include <vector>

#include "app/view/DrawList.h"
#include "app/view/WindowSpace.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace app {

// What a mesh's vertex colours stand for: red the banding, green the detail, blue the main
// colour, red with green the glow, which shines without shade.
struct MeshPaints {
    engine::Color banding;
    engine::Color detail;
    engine::Color main;
    engine::Color glow;
};

// A face turned to the camera. Its paint is the mean of its corners' vertex colours, as shares
// of banding, detail, main and glow; a mesh without vertex colours is all main colour.
struct LitTriangle {
    std::array<int, 3> corners{};
    float shade = 1.0f;  // the one light's share on the face, ambient light included
    std::array<float, 4> paint{};
};

struct ProjectedMesh {
    std::vector<engine::Vector2> points;  // one per vertex
    std::vector<int> triangles;           // indices into points, three per triangle
    std::vector<LitTriangle> lit;         // far to near; faces turned away are left out

    engine::Rect Box() const;
    // Every whole triangle, filled with one colour.
    void Paint(DrawList& list, engine::Color colour) const;
    // The faces the camera sees in their paints and shades, at the given opacity.
    void PaintLit(DrawList& list, const MeshPaints& paints, float alpha) const;

private:
    // The faces as last painted: a board at rest paints each item as the frame before.
    struct Painted {
        MeshPaints paints;
        float alpha = -1.0f;
        std::vector<FilledTriangle> faces;
    };
    mutable Painted painted;
};

// The mesh where `placement` puts it; nothing without vertices, or when a vertex lies behind the
// camera. A face is turned to the camera when the cross product of its edges (b - a) x (c - a)
// points toward it.
std::optional<ProjectedMesh> ProjectMesh(const engine::Mesh& mesh, const engine::Transform::WorldPlacement& placement,
                                         const WindowProjection& window);

// The mesh from its vertices already placed: in the world (for the faces' turn and light) and on
// the window (x, y, and the depth as z), seen looking along `forward`.
ProjectedMesh ProjectPoints(const engine::Mesh& mesh, const std::vector<engine::Vector3>& world,
                            const std::vector<engine::Vector3>& window, engine::Vector3 forward);

// The colour of one lit face.
engine::Color LitColour(const LitTriangle& face, const MeshPaints& paints, float alpha);

}  // namespace app
