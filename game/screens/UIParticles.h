#pragma once
// Background particle effects behind the board, each kept at the screen position of a UI
// element and shown only while no screen is open. Placement maps the element's screen
// position into the effect space -5..5, narrowed horizontally by the screen's aspect ratio.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
class ParticleSystem;
class RectTransform;
class Transform;
}  // namespace engine

class UIParticles final : public engine::Behaviour {
    VORN_CLASS(UIParticles, engine::Behaviour)

public:
    struct ParticlePair {
        engine::RectTransform* target = nullptr;  // the element the effect follows
        engine::Transform* particles = nullptr;   // the effect, shown and hidden by its object
        engine::ParticleSystem* particleSystem = nullptr;
    };

    std::vector<ParticlePair> particles;
    engine::Camera* effectCamera = nullptr;  // scene data only

    void SetShowBackParticles(bool show);
    void SetupParticles();

    float AspectRatio() const { return aspectRatio; }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void RecordScreen();
    engine::Routine SetupNextFrame();

    float aspectRatio = 1.0f;
    engine::Vector2 screenSize;
};
