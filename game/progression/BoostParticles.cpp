/*
 * Starts, stops and tints one particle system for the running boost; without a system the calls do
 * nothing.
 */
#include "game/progression/BoostParticles.h"

#include "engine/render/ParticleSystem.h"
#include "game/board/BoardBoosts.h"
#include "game/core/SceneInstance.h"

BoostParticles* BoostParticles::Instance() { return SceneInstance<BoostParticles>::Get(); }

void BoostParticles::Awake() { SceneInstance<BoostParticles>::Store(this); }

void BoostParticles::Start() {
    // Keeps the effect still until a boost asks for it.
    if (particles) particles->Stop();
}

void BoostParticles::SetParticleColour(engine::Color colour) {
    if (particles) particles->main.startColor = colour;
}

void BoostParticles::SetRunning(bool running) {
    if (!particles) return;
    // Quality is read at each call; with no board the effect plays.
    const BoardBoosts* board = BoardBoosts::Find();
    if (running && !(board && board->LowQuality()))
        particles->Play();
    else
        particles->Stop();
}
