/*
 * Keeps a source's playback state on the game's side and sends its one-shots to the bus. Play,
 * Stop and Update run a clock of their own for the clip's position, separate from the mixer's.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioBus.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"

namespace engine {

void AudioSource::SetVolume(float value) {
    // NaN or infinity leaves the old volume in place.
    if (std::isfinite(value)) volume = Mathf::Clamp01(value);
}

void AudioSource::SetPitch(float value) {
    if (std::isfinite(value)) pitch = Mathf::Clamp(value, -3.0f, 3.0f);
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource " + Name() + ": no clip to play");
        return;
    }
    playing = true;
    time = 0.0f;
    ++plays;
    played.Add({clip->name, volume, false, mute});
}

void AudioSource::Stop() {
    playing = false;
    time = 0.0f;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource " + Name() + ": PlayOneShot without a clip");
        return;
    }
    const float scale = std::isfinite(volumeScale) ? std::fmax(volumeScale, 0.0f) : 0.0f;
    // The record holds the product, but the queue gets the scale alone because the mixer applies
    // the source's volume: volume 0.5 and scale 0.8 record 0.4 and queue 0.8.
    played.Add({oneShot->name, volume * scale, true, mute});
    AudioBus::QueueOneShot(*this, oneShot, scale);
}

void AudioSource::Awake() {
    busId = AudioBus::Join(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
    if (!playing) return;
    time += Time::DeltaTime() * std::fabs(pitch);
    const float length = clip ? clip->length : 0.0f;
    // With no known length, the source counts as playing until Stop.
    if (length <= 0.0f || time < length) return;
    if (loop) {
        // Keeps the overshoot, so a loop of length 2 that reaches 2.1 goes on from 0.1.
        time = std::fmod(time, length);
    } else {
        playing = false;
        time = 0.0f;
    }
}

}  // namespace engine
