/*
 * Keeps a play flag and running emission totals; nothing here simulates particles.
 */
#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleSystem::Play() { playing = true; }

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Emit(int count) {
    // Zero is ignored too, so it does not count as a call.
    if (count <= 0) return;
    emitted += count;
    ++emitCalls;
}

void ParticleSystem::Clear() {
    emitted = 0;
    emitCalls = 0;
}

}  // namespace engine
