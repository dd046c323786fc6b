#pragma once
// The particle effect around the board while a boost runs, tinted in the boost's colour. It
// stays still on a board in low quality.

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
}

class BoostParticles : public engine::Behaviour {
    VORN_CLASS(BoostParticles, engine::Behaviour)

public:
    static BoostParticles* Instance();

    void SetParticleColour(engine::Color colour);
    void SetRunning(bool running);

    engine::ParticleSystem* particles = nullptr;

protected:
    void Awake() override;
    void Start() override;
};
