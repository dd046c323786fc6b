#include <array>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/scene/GameSceneParts.h"
#include "game/screens/AudioManager.h"

namespace {

// The keys the game plays, each with one clip of its own name.
constexpr std::array<const char*, 6> SoundKeys{"Click", "newItem", "staff", "sword", "coin", "merge"};

}  // namespace

void BuildAudio(GameSceneParts& /*parts*/) {
    engine::GameObject* object = engine::GameObject::Create("AudioManager");
    auto* effects = object->AddComponent<engine::AudioSource>();
    auto* music = engine::GameObject::Create("Music", object)->AddComponent<engine::AudioSource>();
    music->loop = true;
    auto* audio = object->AddComponent<AudioManager>();
    audio->audioSource = effects;
    audio->musicSource = music;
    for (const char* key : SoundKeys)
        audio->keySoundPairs.push_back({key, {std::make_shared<const engine::AudioClip>(engine::AudioClip{key})}});
}
