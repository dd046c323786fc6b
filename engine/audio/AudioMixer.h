#pragma once
// Mixes what the sources ask for into mono samples at the output's rate, without a device: a
// front end calls Apply with each frame handed over and Mix from its audio thread, tests call
// them directly. Each source is a channel: its clip (restarted when Play counts up, ended at its
// end unless looping) and its one-shots, all at the source's volume, silent while muted. Gains
// move to a new volume or mute across one Mix call, so a change never clicks. One-shots of a
// source that is gone stop; clips that cannot be heard are skipped.
//
// Apply and Mix must not run at the same time. Room for every channel and voice is taken when
// the mixer or a channel is made, so mixing never allocates.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioFrame.h"

namespace engine {

class AudioMixer {
public:
    static constexpr std::size_t MaxChannels = 16;
    static constexpr std::size_t MaxVoices = 32;

    explicit AudioMixer(int sampleRate);

    void Apply(const AudioFrame& frame);
    void Mix(float* out, std::size_t count);

    // One-shots still sounding, and channels whose own clip is.
    std::size_t VoiceCount() const;

private:
    struct Voice {
        AudioClipPtr clip;
        double position = 0.0;  // in the clip's samples
        float scale = 1.0f;
        bool loop = false;
    };
    struct Channel {
        int id = 0;
        float gain = 0.0f;        // reached at the end of the last Mix
        float targetGain = 0.0f;  // volume, or 0 while muted
        float pitch = 1.0f;
        std::uint32_t plays = 0;
        Voice main;  // no clip when not playing
        std::vector<Voice> oneShots;
    };

    Channel* Find(int id);
    void UpdateChannel(Channel& channel, const AudioFrame::Source& source);
    void StartOneShot(const AudioFrame::OneShot& oneShot);
    // Adds the voice into out at gains ramping from `from` to `to`; false once it has ended.
    bool MixVoice(Voice& voice, float pitch, float from, float to, float* out, std::size_t count) const;
    void MixChannel(Channel& channel, float* out, std::size_t count) const;

    int sampleRate;
    std::vector<Channel> channels;
};

}  // namespace engine
