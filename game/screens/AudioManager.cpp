/*
 * Plays effects by key on one source and mutes, dips or fades the music on the other. Awake
 * publishes the instance, applies the stored mutes, builds the key lookup and starts the routine
 * that lets keys sound again. Running dips share dipLevels and volumeBeforeDips: each Dip routine
 * owns a DipHold that writes its level, and ApplyDips plays the lowest of them.
 */
#include "game/screens/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

constexpr const char* MutedKey = "muted";
constexpr const char* MusicMutedKey = "musicMuted";
// A dip goes silent in a quarter of a second and comes back in one second.
constexpr float DipDownSpeed = 4.0f;
constexpr float DipUpSpeed = 1.0f;

struct AudioManagerState {
    engine::WeakRef<AudioManager> instance;
};

void StoreFlag(const char* key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

}  // namespace

// ---- Instance and creation

AudioManager* AudioManager::Instance() { return engine::Runtime::Current().State<AudioManagerState>().instance.Get(); }

void AudioManager::Play(std::string_view id, float volume) {
    if (AudioManager* manager = Instance()) manager->PlayClip(id, volume);
}

void AudioManager::Fade(float duration) {
    if (AudioManager* manager = Instance()) manager->BriefFade(duration);
}

void AudioManager::Awake() {
    engine::Runtime::Current().State<AudioManagerState>().instance = this;
    LoadMuteSetting(MutedKey, &AudioManager::SetMuted);
    LoadMuteSetting(MusicMutedKey, &AudioManager::SetMusicMuted);
    BuildClipDictionary();
    StartCoroutine(ClearPlayedEachPeriod());
}

// Dips hand the music back when their routines end, which needs this object's members.
AudioManager::~AudioManager() { StopAllCoroutines(); }

// Goes through the setter so that the source is muted along with the field. A key never stored
// leaves the defaults and writes nothing.
void AudioManager::LoadMuteSetting(const char* key, void (AudioManager::*set)(bool)) {
    if (engine::PlayerPrefs::HasKey(key)) (this->*set)(engine::PlayerPrefs::GetInt(key) > 0);
}

void AudioManager::BuildClipDictionary() {
    clipDictionary.clear();
    // The first pair wins when a key is listed twice. Pairs are copied, so later changes to
    // keySoundPairs need a rebuild to be heard.
    for (const KeySoundPair& pair : keySoundPairs) clipDictionary.try_emplace(pair.key, pair);
}

// ---- Effects

void AudioManager::PlayClip(std::string_view clip, float volume) {
    if (std::find(playedThisPeriod.begin(), playedThisPeriod.end(), clip) != playedThisPeriod.end()) return;
    if (!audioSource) return;
    auto found = clipDictionary.find(std::string(clip));
    if (found == clipDictionary.end()) return;
    const KeySoundPair& pair = found->second;
    if (pair.ClipCount() == 0) {
        engine::Log::Warning("AudioManager: the sound key '" + pair.key + "' has no clips");
        return;
    }
    const int index = pair.ClipCount() >= 2 ? engine::Random::Range(0, pair.ClipCount()) : 0;
    audioSource->PlayOneShot(pair.clips[static_cast<std::size_t>(index)], volume);
    // Noted only once a clip has been played, so an unknown key or one without clips does not use
    // up its turn.
    playedThisPeriod.push_back(pair.key);
}

// The list empties on a steady beat, not a set time after each play: with 0.5 s, a key played at
// 0.4 s may sound again from 0.5 s.
engine::Routine AudioManager::ClearPlayedEachPeriod() {
    for (;;) {
        co_await engine::WaitForSeconds{clearPeriod};
        playedThisPeriod.clear();
    }
}

// ---- Mutes

void AudioManager::SetMuted(bool mute) {
    muted = mute;
    if (audioSource) audioSource->mute = mute;
    StoreFlag(MutedKey, mute);
}

void AudioManager::SetMusicMuted(bool mute) {
    musicMuted = mute;
    if (musicSource) musicSource->mute = mute;
    StoreFlag(MusicMutedKey, mute);
}

void AudioManager::TempMute(bool mute) {
    if (mute) {
        // Taken from the fields, which TempMute never changes, so a repeated TempMute(true) still
        // remembers the player's choice and not the silence.
        wasMute = muted;
        wasMusicMute = musicMuted;
    }
    // Silent while held; afterwards each source goes back to the player's own choice.
    if (audioSource) audioSource->mute = mute || wasMute;
    if (musicSource) musicSource->mute = mute || wasMusicMute;
}

void AudioManager::IsolateSFX() {
    if (!audioSource) return;
    // Keeps the source's present state, whoever set it, for ReEnableSFX; the player's choice in
    // muted is not touched.
    wasMuted = audioSource->mute;
    audioSource->mute = true;
}

void AudioManager::ReEnableSFX() {
    if (audioSource) audioSource->mute = wasMuted;
}

// ---- Music dips and fade

class AudioManager::DipHold {
public:
    explicit DipHold(AudioManager& owner) : owner(owner), id(owner.nextDip++) {
        // Only the first dip reads the volume, since a later one would find it already lowered and
        // the music would come back too quiet.
        if (owner.dipLevels.empty()) owner.volumeBeforeDips = owner.musicSource->Volume();
        owner.dipLevels[id] = 1.0f;
    }
    ~DipHold() {
        // Erased before applying, so this dip no longer counts; after the last one the level is 1
        // and the full volume returns. It also runs when the routine is stopped, as the hold lives
        // in its frame.
        owner.dipLevels.erase(id);
        owner.ApplyDips();
    }
    DipHold(const DipHold&) = delete;
    DipHold& operator=(const DipHold&) = delete;

    void SetLevel(float level) {
        owner.dipLevels[id] = level;
        owner.ApplyDips();
    }

private:
    AudioManager& owner;
    int id;
};

void AudioManager::BriefFade(float duration) {
    if (musicSource) StartCoroutine(Dip(duration));
}

engine::Routine AudioManager::Dip(float duration) {
    DipHold hold(*this);
    for (float t = 0.0f; t < 1.0f;) {
        // Scaled by frame time: frames of 0.05 s take off 0.2 each, reaching silence in about
        // five.
        t += DipDownSpeed * engine::Time::DeltaTime();
        hold.SetLevel(1.0f - std::min(t, 1.0f));
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{duration};
    for (float t = 0.0f; t < 1.0f;) {
        t += DipUpSpeed * engine::Time::DeltaTime();
        hold.SetLevel(std::min(t, 1.0f));
        co_await engine::NextFrame{};
    }
}

void AudioManager::ApplyDips() {
    if (!musicSource) return;
    float level = 1.0f;
    // The lowest level wins and levels are not multiplied: 0.3 and 0.8 over a volume of 0.5 play
    // at 0.15.
    for (const auto& [dip, dipLevel] : dipLevels) level = std::min(level, dipLevel);
    musicSource->SetVolume(volumeBeforeDips * level);
}

void AudioManager::FadeMusic() {
    if (musicSource) StartCoroutine(FadeOut());
}

engine::Routine AudioManager::FadeOut() {
    maxMusicVolume = musicSource->Volume();
    for (float t = 0.0f; t < 1.0f; t += engine::Time::DeltaTime()) {
        // Checked again each frame, because the source may go away between frames.
        if (musicSource) musicSource->SetVolume((1.0f - t) * maxMusicVolume);
        co_await engine::NextFrame{};
    }
    // The loop ends with the last step still above zero, so silence is set here.
    if (musicSource) musicSource->SetVolume(0.0f);
}
