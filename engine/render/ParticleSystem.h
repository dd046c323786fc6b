#pragma once
// A particle effect as a record: whether it plays, what it emitted, its start colour.

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class ParticleSystem final : public Behaviour {
    VORN_CLASS(ParticleSystem, Behaviour)

public:
    struct MainModule {
        Color startColor = Color::White();
        bool loop = true;
        float duration = 5.0f;
    };
    MainModule main;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    // Bursts count particles at once, playing or not; a negative count is ignored.
    void Emit(int count);
    // Particles emitted by Emit since the last Clear.
    int EmittedCount() const { return emitted; }
    int EmitCalls() const { return emitCalls; }
    void Clear();

private:
    bool playing = false;
    int emitted = 0;
    int emitCalls = 0;
};

}  // namespace engine
