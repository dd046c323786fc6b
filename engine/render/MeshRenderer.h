#pragma once
// Draws the mesh of the MeshFilter on the same object; its bounds are that mesh's.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
    VORN_CLASS(MeshRenderer, Renderer)

public:
    Bounds LocalBounds() const override;
};

}  // namespace engine
