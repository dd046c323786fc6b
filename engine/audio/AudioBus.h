#pragma once
// Where the sources tell a front end what to play. A source joins when it wakes; each frame the
// front end takes the state of every enabled source and the one-shots since the last take. Only
// one-shots started after a first take are kept, so a player without sound (headless, the tests)
// gathers nothing. Clips handed over are loaded first, here on the main thread.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFrame.h"

namespace engine {

class AudioSource;

class AudioBus {
public:
    // The source's id on the bus.
    static int Join(AudioSource& source);
    static void QueueOneShot(const AudioSource& source, const AudioClipPtr& clip, float scale);
    // Main thread: fills `frame` afresh (its storage is reused); the caller hands it on.
    static void TakeFrame(AudioFrame& frame);
};

}  // namespace engine
