#pragma once
// A legacy animation clip: a name, a length and how it wraps. A clip made in code may carry
// `apply`, which poses the object for a time in seconds when the clip is sampled.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

enum class WrapMode { Once, Loop, ClampForever };

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::function<void(GameObject&, float)> apply;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// One clip's playback on one Animation component.
struct AnimationState {
    std::string name;
    AnimationClipPtr clip;
    float time = 0.0f;  // seconds
    float speed = 1.0f;
    bool enabled = false;  // playing

    float Length() const { return clip ? clip->length : 0.0f; }
    float NormalizedTime() const { return Length() > 0.0f ? time / Length() : 0.0f; }
    void SetNormalizedTime(float normalized) { time = normalized * Length(); }
};

}  // namespace engine
