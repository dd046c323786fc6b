#pragma once
// What the sources ask to be heard, as of one frame: each playing-capable source's state and the
// one-shots started since the last frame. A front end hands frames from the main thread to the
// thread that mixes; frames not yet mixed merge, the later state winning and the one-shots kept.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioFrame {
    // More one-shots than this in one hand-over are dropped: the game asks for a few a second.
    static constexpr std::size_t MaxOneShots = 32;

    struct Source {
        int id = 0;
        AudioClipPtr clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool mute = false;
        bool loop = false;
        bool playing = false;
        std::uint32_t plays = 0;  // counts Play(): a new count starts the clip again
    };
    struct OneShot {
        int source = 0;
        AudioClipPtr clip;
        float scale = 1.0f;
    };

    std::vector<Source> sources;
    std::vector<OneShot> oneShots;

    void Merge(AudioFrame& later);
    void Clear();
};

}  // namespace engine
