#pragma once
// Projects meshes and keeps each filter's last projection with what it was made from: the
// mesh's vertices, triangles and vertex colours, where its transform places it and the camera's view. A board at
// rest is projected as it was the frame before, so most frames do none of that work again. What
// no frame asked for since the one before is let go.

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/view/MeshProjection.h"
#include "engine/scene/Transform.h"

namespace engine {
class MeshFilter;
}

namespace app {

using SharedProjection = std::shared_ptr<const ProjectedMesh>;

class MeshProjector {
public:
    // The runtime's projector, for this frame.
    static MeshProjector& Current();

    // As ProjectMesh; null where it gives nothing.
    SharedProjection Project(const engine::MeshFilter& filter, const WindowProjection& window);

private:
    struct Kept {
        std::vector<engine::Vector3> vertices;
        std::vector<int> triangles;
        std::vector<engine::Color> colors;
        engine::Transform::WorldPlacement placement;
        WindowProjection window;
        SharedProjection projection;
        int frame = 0;
    };

    static bool MadeFrom(const Kept& kept, const engine::Mesh& mesh, const engine::Transform::WorldPlacement& placement,
                         const WindowProjection& window);
    void StartFrame(int frame);

    std::unordered_map<const engine::MeshFilter*, Kept> kept;
    int frame = -1;
};

}  // namespace app
