/*
 * Keeps a list of named clip states and moves the enabled ones forward each frame, posing the game
 * object through the clip's apply function. Playing one state disables the others and rewinds it;
 * Update then passes each enabled state to Advance, which wraps, clamps or ends it before
 * sampling. State pointers handed out point into the vector, so adding or removing clips can
 * invalidate them.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Animation::AddClip(AnimationClipPtr newClip, std::string name) {
    if (!newClip) {
        Log::Warning("Animation " + Name() + ": no clip to add as '" + name + "'");
        return;
    }
    // Replacing builds a fresh state, so a clip that was playing under this name stops, and its
    // time and speed return to their defaults.
    if (AnimationState* existing = (*this)[name]) {
        *existing = AnimationState{std::move(name), std::move(newClip)};
        return;
    }
    states.push_back(AnimationState{std::move(name), std::move(newClip)});
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states, [&](const AnimationState& s) { return s.name == name; });
}

AnimationState* Animation::operator[](std::string_view name) {
    const auto found =
        std::find_if(states.begin(), states.end(), [&](const AnimationState& s) { return s.name == name; });
    return found != states.end() ? &*found : nullptr;
}

AnimationClipPtr Animation::GetClip(std::string_view name) const {
    for (const AnimationState& s : states)
        if (s.name == name) return s.clip;
    return nullptr;
}

AnimationState* Animation::StateOf(const AnimationClipPtr& target) {
    if (!target) return nullptr;
    for (AnimationState& s : states)
        if (s.clip == target) return &s;
    // The current clip is playable even when it was never added by name.
    states.push_back(AnimationState{target->name, target});
    return &states.back();
}

bool Animation::Play() {
    AnimationState* state = StateOf(clip);
    return state && Play(state->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = (*this)[name];
    if (!state) {
        Log::Warning("Animation " + Name() + ": no clip named '" + std::string(name) + "' to play");
        return false;
    }
    // Clearing every state before enabling the target means that replaying the current one simply
    // restarts it.
    for (AnimationState& other : states) other.enabled = false;
    state->enabled = true;
    state->time = 0.0f;
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states) {
        s.enabled = false;
        s.time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = (*this)[name]) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(states.begin(), states.end(),
                       [&](const AnimationState& s) { return s.enabled && s.name == name; });
}

// The time is recorded even when the clip has no apply. Callers are looping over states, so apply
// must not add or remove clips here.
void Animation::SampleState(const AnimationState& state) {
    sampledTimes.push_back(state.time);
    if (state.clip && state.clip->apply) state.clip->apply(*GetGameObject(), state.time);
}

void Animation::Sample() {
    for (const AnimationState& s : states)
        if (s.enabled) SampleState(s);
}

void Animation::Advance(AnimationState& state, float deltaSeconds) {
    const float length = state.Length();
    state.time += deltaSeconds * state.speed;
    const WrapMode wrap = state.clip ? state.clip->wrapMode : WrapMode::Once;
    if (wrap == WrapMode::Loop && length > 0.0f) {
        // fmod keeps the sign: with length 2, playing backwards to -0.5 leaves -0.5, and adding
        // the length gives 1.5.
        state.time = std::fmod(state.time, length);
        if (state.time < 0.0f) state.time += length;
    } else if (state.time >= length || state.time <= 0.0f) {
        // A clip of length 1 that reaches 1.05 is held at 1. A Loop clip of zero length also lands
        // here and stays at 0, still enabled.
        state.time = Mathf::Clamp(state.time, 0.0f, length);
        // A Once clip shows its end pose, then stops.
        if (wrap == WrapMode::Once && deltaSeconds * state.speed != 0.0f) {
            SampleState(state);
            state.enabled = false;
            return;
        }
    }
    SampleState(state);
}

void Animation::Start() {
    if (playAutomatically) Play();
}

void Animation::Update() {
    for (AnimationState& s : states)
        if (s.enabled) Advance(s, Time::DeltaTime());
}

}  // namespace engine
