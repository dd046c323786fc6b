/*
 * Turns audio frames into a buffer of mono samples. Apply matches channels to the frame's sources
 * by id, drops the rest and starts new voices; Mix then adds the voices into the buffer, stepping
 * through each clip by fractional positions. Both change the same channels, which carry gain and
 * position from one call to the next.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool Heard(const AudioClipPtr& clip) { return clip && clip->Audible(); }

// Moves a voice on by `advance` samples without sounding it; false once it has ended.
bool Skip(double& position, double advance, double size, bool loop) {
    // The fmod below covers steps longer than the clip: position 90 plus 250 in a loop of 100
    // samples gives 340, then 40.
    position += advance;
    if (position < size) return true;
    if (!loop) return false;
    position = std::fmod(position, size);
    return true;
}

}  // namespace

// The rate is kept at 1 or more because MixVoice divides by it.
AudioMixer::AudioMixer(int sampleRate) : sampleRate(std::max(sampleRate, 1)) { channels.reserve(MaxChannels); }

// ---- Frames from the main thread

void AudioMixer::Apply(const AudioFrame& frame) {
    // Dropped first, so a departed source's channel makes room for a new one when all 16 are
    // taken.
    std::erase_if(channels, [&](const Channel& channel) {
        return std::none_of(frame.sources.begin(), frame.sources.end(),
                            [&](const AudioFrame::Source& source) { return source.id == channel.id; });
    });
    for (const AudioFrame::Source& source : frame.sources) {
        Channel* channel = Find(source.id);
        if (!channel && channels.size() < MaxChannels) {
            channel = &channels.emplace_back();
            channel->id = source.id;
            channel->oneShots.reserve(MaxVoices);
        }
        if (channel) UpdateChannel(*channel, source);
    }
    // Started last, so a one-shot from a source new in this frame finds its channel.
    for (const AudioFrame::OneShot& oneShot : frame.oneShots) StartOneShot(oneShot);
}

AudioMixer::Channel* AudioMixer::Find(int id) {
    auto found =
        std::find_if(channels.begin(), channels.end(), [id](const Channel& channel) { return channel.id == id; });
    return found == channels.end() ? nullptr : &*found;
}

void AudioMixer::UpdateChannel(Channel& channel, const AudioFrame::Source& source) {
    channel.targetGain = source.mute ? 0.0f : Mathf::Clamp01(source.volume);
    channel.pitch = std::fabs(source.pitch);
    // Comparing counts restarts a clip even while it is still playing. A fresh channel holds 0, so
    // a source's first Play already differs.
    if (source.plays != channel.plays) {
        channel.plays = source.plays;
        channel.main = source.playing && Heard(source.clip) ? Voice{source.clip, 0.0, 1.0f, source.loop} : Voice{};
        return;
    }
    // Stopped, or given another clip that a new Play will start.
    if (!source.playing || source.clip != channel.main.clip) channel.main.clip.reset();
    channel.main.loop = source.loop;
}

void AudioMixer::StartOneShot(const AudioFrame::OneShot& oneShot) {
    Channel* channel = Find(oneShot.source);
    // The limit counts voices on all channels, so no single one-shot list can outgrow the room
    // reserved for it.
    if (!channel || !Heard(oneShot.clip) || VoiceCount() >= MaxVoices) return;
    channel->oneShots.push_back({oneShot.clip, 0.0, std::max(oneShot.scale, 0.0f), false});
}

// ---- Mixing on the audio thread

void AudioMixer::Mix(float* out, std::size_t count) {
    std::fill(out, out + count, 0.0f);
    // MixVoice divides by count to get its ramp.
    if (count == 0) return;
    for (Channel& channel : channels) MixChannel(channel, out, count);
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::MixChannel(Channel& channel, float* out, std::size_t count) const {
    const float from = channel.gain;
    const float to = channel.targetGain;
    if (channel.main.clip && !MixVoice(channel.main, channel.pitch, from, to, out, count)) channel.main.clip.reset();
    std::erase_if(channel.oneShots,
                  [&](Voice& voice) { return !MixVoice(voice, channel.pitch, from, to, out, count); });
    channel.gain = to;
}

bool AudioMixer::MixVoice(Voice& voice, float pitch, float from, float to, float* out, std::size_t count) const {
    const std::vector<float>& samples = voice.clip->samples;
    const double size = static_cast<double>(samples.size());
    // A 22050 Hz clip on a 44100 Hz output steps 0.5 samples at pitch 1, and 1.0 at pitch 2.
    const double step = static_cast<double>(voice.clip->sampleRate) / sampleRate * pitch;
    // Silent voices still move on, so an unmuted clip comes back where it would have been.
    if (from == 0.0f && to == 0.0f) return Skip(voice.position, step * static_cast<double>(count), size, voice.loop);
    const float ramp = (to - from) / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (voice.position >= size) {
            if (!voice.loop) return false;
            voice.position = std::fmod(voice.position, size);
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
        // After the last sample, a loop blends towards its first and a single play towards
        // silence. At position 3.25, between samples 0.2 and 0.6, the result is 0.3.
        const float next = index + 1 < samples.size() ? samples[index + 1] : (voice.loop ? samples[0] : 0.0f);
        const float sample = samples[index] + (next - samples[index]) * fraction;
        // Counting from i + 1 lets the last sample reach the target: 0 to 1 over 4 samples gives
        // 0.25, 0.5, 0.75, 1.
        out[i] += sample * voice.scale * (from + ramp * static_cast<float>(i + 1));
        voice.position += step;
    }
    return voice.loop || voice.position < size;
}

std::size_t AudioMixer::VoiceCount() const {
    std::size_t count = 0;
    for (const Channel& channel : channels) count += (channel.main.clip ? 1 : 0) + channel.oneShots.size();
    return count;
}

}  // namespace engine
