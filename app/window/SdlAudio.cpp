#include "app/window/SdlAudio.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioBus.h"
#include "engine/core/Log.h"

namespace app {

namespace {

constexpr int OutputRate = 44100;
constexpr Uint16 BufferSamples = 1024;  // about 23 ms: a frame's sounds start within two frames

}  // namespace

SdlAudio::~SdlAudio() {
    if (device) SDL_CloseAudioDevice(device);
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info(std::string("Window: no audio (") + SDL_GetError() + "); the game plays silent");
        return false;
    }
    audioStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = OutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = BufferSamples;
    wanted.callback = &SdlAudio::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    mixer = std::make_unique<engine::AudioMixer>(OutputRate);
    // SDL converts to whatever the device takes, so the mixer always works in this one format.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!device) {
        engine::Log::Info(std::string("Window: no audio device (") + SDL_GetError() + "); the game plays silent");
        return false;
    }
    engine::Log::Info(std::string("Window: sound through ") + SDL_GetCurrentAudioDriver());
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudio::Feed() {
    if (!device) return;
    engine::AudioBus::TakeFrame(taken);
    const std::lock_guard lock(handOver);
    pending.Merge(taken);
    handed = true;
}

void SdlAudio::Fill(void* self, Uint8* stream, int length) {
    static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<float*>(stream),
                                      static_cast<std::size_t>(length) / sizeof(float));
}

void SdlAudio::Mix(float* out, std::size_t count) {
    mixing.Clear();
    bool fresh = false;
    {
        // The frames handed over since the last buffer; pending keeps the storage of the last one.
        const std::lock_guard lock(handOver);
        std::swap(fresh, handed);
        pending.sources.swap(mixing.sources);
        pending.oneShots.swap(mixing.oneShots);
    }
    if (fresh) mixer->Apply(mixing);
    mixer->Mix(out, count);
}

}  // namespace app
