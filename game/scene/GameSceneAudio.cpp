/*
 * Builds the game's sound objects in two steps. The scene's overload loads the sound table, makes
 * one clip for each key in the list and hands them on with the music. The other overload creates
 * the effects source, a child object with the looping music source, and the manager that is given
 * both.
 */
#include "game/scene/GameSceneAudio.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/scene/GameSceneParts.h"
#include "game/screens/AudioManager.h"
#include "game/screens/SoundTable.h"

namespace {

// The keys the game plays, each with one clip of its own name.
constexpr std::array<const char*, 6> SoundKeys{"Click", "newItem", "staff", "sword", "coin", "merge"};
// The loop stays under the effects.
constexpr float MusicVolume = 0.6f;

// The key's sound from the table, or a silent clip of its name when the table has none.
engine::AudioClipPtr ClipFor(const std::string& key, const SoundTable::Sound* sound) {
    if (sound) return engine::ToneSynth::Render(key, sound->notes, sound->length);
    return std::make_shared<const engine::AudioClip>(engine::AudioClip{key});
}

std::vector<KeySoundPair> EffectClips(const std::optional<SoundTable>& table) {
    std::vector<KeySoundPair> effects;
    for (const char* key : SoundKeys) {
        const SoundTable::Sound* sound = table ? table->Find(key) : nullptr;
        // Warns only when a table was loaded but lacks the key. Without a table each key still
        // gets its silent pair, with no warning from here.
        if (table && !sound)
            engine::Log::Warning(std::string("Sound: Tuning/Sounds.json has no sound for \"") + key +
                                 "\"; it plays silent");
        effects.push_back({key, {ClipFor(key, sound)}});
    }
    return effects;
}

}  // namespace

void BuildAudio(GameSceneParts& /*parts*/) {
    const std::optional<SoundTable> table = SoundTable::Load();
    // Without a table the music is null rather than a silent clip, so the overload below leaves
    // its source without a clip.
    BuildAudio(EffectClips(table), table ? ClipFor("music", &table->music) : nullptr);
}

void BuildAudio(std::vector<KeySoundPair> effects, engine::AudioClipPtr music) {
    engine::GameObject* object = engine::GameObject::Create("AudioManager");
    auto* effectsSource = object->AddComponent<engine::AudioSource>();
    auto* musicSource = engine::GameObject::Create("Music", object)->AddComponent<engine::AudioSource>();
    musicSource->loop = true;
    if (music) {
        musicSource->clip = std::move(music);
        musicSource->playOnAwake = true;
        musicSource->SetVolume(MusicVolume);
    }
    // The sources and clips are assigned after AddComponent returns, so nothing the manager runs
    // during its creation can rely on them.
    auto* audio = object->AddComponent<AudioManager>();
    audio->audioSource = effectsSource;
    audio->musicSource = musicSource;
    audio->keySoundPairs = std::move(effects);
}
