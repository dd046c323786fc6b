#include "game/progression/BoostParticles.h"

#include "engine/render/ParticleSystem.h"
#include "game/board/MergeManager.h"
#include "game/core/SceneInstance.h"

BoostParticles* BoostParticles::Instance() { return SceneInstance<BoostParticles>::Get(); }

void BoostParticles::Awake() { SceneInstance<BoostParticles>::Store(this); }

void BoostParticles::Start() {
    if (particles) particles->Stop();
}

void BoostParticles::SetParticleColour(engine::Color colour) {
    if (particles) particles->main.startColor = colour;
}

void BoostParticles::SetRunning(bool running) {
    if (!particles) return;
    const MergeManager* board = MergeManager::Instance();
    if (running && !(board && board->LowQuality()))
        particles->Play();
    else
        particles->Stop();
}
