#pragma once
// A clip of its own name and length, with no samples: a source records it by name.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace testing_support {

inline engine::AudioClipPtr Clip(const std::string& name, float length = 0.1f) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{name, length});
}

}  // namespace testing_support
