#pragma once
// The clips one sound key may play; one of them is chosen at random each time.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"

struct KeySoundPair {
    std::string key;
    std::vector<engine::AudioClipPtr> clips;
    engine::Vector2 pitchRange{1.0f, 1.0f};  // scene data only

    int ClipCount() const { return static_cast<int>(clips.size()); }
};
