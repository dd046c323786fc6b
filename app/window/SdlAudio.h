#pragma once
// The window player's sound: the default audio device through SDL2, mixed on SDL's audio
// thread. After each frame the main thread takes what the sources ask for and hands it over
// under a lock held only for a swap or a merge; the audio thread swaps it out at the start of
// each buffer and mixes without the lock. Without a device the game plays on silent, said once
// in the log.

#include <SDL_audio.h>

#include <memory>
#include <mutex>

#include "engine/audio/AudioFrame.h"
#include "engine/audio/AudioMixer.h"

namespace app {

class SdlAudio {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio();

    // False, with a log line, when there is no audio device.
    bool Open();
    // Main thread, after each frame.
    void Feed();

private:
    static void Fill(void* self, Uint8* stream, int length);
    void Mix(float* out, std::size_t count);

    SDL_AudioDeviceID device = 0;
    bool audioStarted = false;
    std::unique_ptr<engine::AudioMixer> mixer;
    engine::AudioFrame taken;    // main thread only
    std::mutex handOver;         // guards pending and handed
    engine::AudioFrame pending;  // merged frames the audio thread has not taken yet
    bool handed = false;         // pending holds a frame
    engine::AudioFrame mixing;   // audio thread only
};

}  // namespace app
