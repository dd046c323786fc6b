#pragma once
// The game's sound: effects by key on one source, music on another, and the player's two mute
// settings, kept in the preferences "muted" and "musicMuted" (1 muted, 0 not).
//
// Each key sounds at most once per clearPeriod, however often it is asked for. A music dip
// lowers the music to silence in 0.25 s, holds it, and brings it back in 1 s; dips that
// overlap share the volume from before the first of them, and the last to end restores it.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/WeakRef.h"
#include "game/screens/KeySoundPair.h"

class AudioManager final : public engine::Behaviour {
    VORN_CLASS(AudioManager, engine::Behaviour)

public:
    ~AudioManager() override;

    // ---- Scene wiring (both sources may be absent)
    std::vector<KeySoundPair> keySoundPairs;
    engine::WeakRef<engine::AudioSource> audioSource;
    engine::WeakRef<engine::AudioSource> musicSource;
    float clearPeriod = 0.5f;

    // The instance made last; nullptr before any.
    static AudioManager* Instance();
    // Plays `id` on the instance; nothing without one.
    static void Play(std::string_view id, float volume);
    // A dip of the music on the instance, silent for `duration` scaled seconds.
    static void Fade(float duration);

    void PlayClip(std::string_view clip, float volume);
    void PlayClipSimple(std::string_view clip) { PlayClip(clip, 1.0f); }

    bool Muted() const { return muted; }
    void SetMuted(bool mute);
    bool MusicMuted() const { return musicMuted; }
    void SetMusicMuted(bool mute);

    void BriefFade(float duration);
    // Fades the music out over one scaled second, for good.
    void FadeMusic();
    // Silences both sources (prestige reset) and gives back the player's own choices after;
    // the preferences are not touched.
    void TempMute(bool mute);
    void IsolateSFX();
    void ReEnableSFX();

protected:
    void Awake() override;

private:
    // A dip's hold on the music, for as long as its routine lives (ended or stopped).
    class DipHold;

    void LoadMuteSetting(const char* key, void (AudioManager::*set)(bool));
    void BuildClipDictionary();
    engine::Routine ClearPlayedEachPeriod();
    engine::Routine Dip(float duration);
    engine::Routine FadeOut();
    // The music at the pre-dip volume times the lowest level any running dip asks for.
    void ApplyDips();

    std::unordered_map<std::string, KeySoundPair> clipDictionary;
    std::vector<std::string> playedThisPeriod;
    float maxMusicVolume = 1.0f;
    bool muted = false;
    bool musicMuted = false;
    bool wasMute = false;
    bool wasMusicMute = false;
    bool wasMuted = false;

    float volumeBeforeDips = 1.0f;
    std::map<int, float> dipLevels;  // by dip, 0 silent .. 1 untouched
    int nextDip = 0;
};
