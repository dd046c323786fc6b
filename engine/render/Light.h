#pragma once
// A light of the scene as a record: its kind, colour and intensity.

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light final : public Behaviour {
    VORN_CLASS(Light, Behaviour)

public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
};

}  // namespace engine
