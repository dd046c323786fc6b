#pragma once
// Gives its renderer's own material a main-texture offset and a colour when created, so
// copies of one material can show different parts of a sheet.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/WeakRef.h"

class MaterialTilingOffset : public engine::Behaviour {
    VORN_CLASS(MaterialTilingOffset, engine::Behaviour)

public:
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    engine::Color color = engine::Color::White();
    engine::WeakRef<engine::Renderer> r;  // this object's renderer when not set

protected:
    void Awake() override;
};
