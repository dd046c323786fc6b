#pragma once
// The legacy animation component: clips by name, one of them current (`clip`), played one at
// a time. Each frame a playing state advances by the scaled frame time; a Once clip stops at
// its end, a Loop clip wraps and a ClampForever clip holds its last pose while still playing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Animation final : public Behaviour {
    VORN_CLASS(Animation, Behaviour)

public:
    // The current (default) clip.
    AnimationClipPtr clip;
    bool playAutomatically = false;

    // Adds or replaces the state of that name. A null clip is logged and ignored.
    void AddClip(AnimationClipPtr newClip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states.size()); }
    // The state of a clip by name; nullptr when there is none.
    AnimationState* operator[](std::string_view name);
    AnimationClipPtr GetClip(std::string_view name) const;

    // Play the current clip, or a state by name, from its start. Both answer false (and the
    // named one logs a warning) when there is nothing to play.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Applies the pose of every playing state at its time at once.
    void Sample();
    // Times at which Sample applied a pose, newest last (for tests and the front end).
    const std::vector<float>& SampledTimes() const { return sampledTimes; }

protected:
    void Start() override;
    void Update() override;

private:
    AnimationState* StateOf(const AnimationClipPtr& target);
    void SampleState(const AnimationState& state);
    void Advance(AnimationState& state, float deltaSeconds);

    std::vector<AnimationState> states;
    std::vector<float> sampledTimes;
};

}  // namespace engine
