#pragma once
// Holds the mesh its object's mesh renderer draws.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

using MeshPtr = std::shared_ptr<Mesh>;

class MeshFilter final : public Component {
    VORN_CLASS(MeshFilter, Component)

public:
    MeshPtr sharedMesh;
};

}  // namespace engine
