#pragma once
// A flat sprite in the scene, tinted by its colour; its bounds are a unit square.

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer final : public Renderer {
    VORN_CLASS(SpriteRenderer, Renderer)

public:
    std::string spriteName;
    Color color = Color::White();

    Bounds LocalBounds() const override;
};

}  // namespace engine
