#pragma once
// A sound source: Play runs `clip` (to its end, or until stopped when looping or of unknown
// length); PlayOneShot overlays a clip without touching the playing one. What it plays reaches a
// front end through the AudioBus; the latest starts are also kept in Played() so tests can
// assert on it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/RecentRecord.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct PlayedSound {
    std::string clipName;
    float volume = 1.0f;  // the source's volume times any one-shot scale
    bool oneShot = false;
    bool muted = false;
};

class AudioSource final : public Behaviour {
    VORN_CLASS(AudioSource, Behaviour)

public:
    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    float Volume() const { return volume; }
    void SetVolume(float value);  // clamped to 0..1
    float Pitch() const { return pitch; }
    void SetPitch(float value);  // clamped to -3..3

    void Play();
    void Stop();
    // A null clip is logged and ignored.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    bool IsPlaying() const { return playing; }
    float Time() const { return time; }

    const std::vector<PlayedSound>& Played() const { return played.Items(); }
    int BusId() const { return busId; }
    std::uint32_t Plays() const { return plays; }

protected:
    void Awake() override;
    void Update() override;

private:
    float volume = 1.0f;
    float pitch = 1.0f;
    bool playing = false;
    float time = 0.0f;
    int busId = 0;
    std::uint32_t plays = 0;
    RecentRecord<PlayedSound> played;
};

}  // namespace engine
