#pragma once
// A game scene with the screen stack wired as the game scene wires it: the manager with its
// backing, one hidden decoration, one hidden board canvas and one background effect, and an
// audio manager whose "Click" is recorded by its effects source. Screens are added by tests.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/storage/DataFolders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/AudioManager.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIParticles.h"
#include "game/screens/UIScreen.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace testing_support {

inline engine::AudioClipPtr Clip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{name, 0.1f});
}

class ScreenSceneTest : public EngineTest {
protected:
    ScreenSceneTest() {
        engine::DataFolders::SetPersistent(folder.Path());
        AddScene("Game", [this](engine::Scene&) { BuildScene(); });
        LoadNow("Game");
    }

    // A screen with its animation controller, inactive until opened, under the screens' parent.
    template <class Screen = UIScreen>
    Screen* AddScreen(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name, screensRoot);
        object->SetActive(false);
        object->AddComponent<engine::Animator>();
        return object->AddComponent<Screen>();
    }

    void PressBack() {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Step();
    }

    int Clicks() const {
        int count = 0;
        for (const engine::PlayedSound& sound : effects->Played()) count += sound.clipName == "click" ? 1 : 0;
        return count;
    }

    // Lets the backing's fade and any hide animation finish, and the click period pass.
    void Settle() { AdvanceSeconds(0.6); }

    bool BoardShown() const {
        return decoration->ActiveSelf() && boardCanvas->Enabled() && effect->GetGameObject()->ActiveSelf();
    }

    TemporaryFolder folder;
    UIManager* manager = nullptr;
    AudioManager* audio = nullptr;
    engine::AudioSource* effects = nullptr;
    engine::Image* backing = nullptr;
    engine::GameObject* decoration = nullptr;
    engine::Canvas* boardCanvas = nullptr;
    engine::Transform* effect = nullptr;
    engine::GameObject* screensRoot = nullptr;

private:
    void BuildScene() {
        engine::GameObject* audioObject = engine::GameObject::Create("Audio");
        effects = audioObject->AddComponent<engine::AudioSource>();
        audio = audioObject->AddComponent<AudioManager>();
        audio->audioSource = effects;
        audio->keySoundPairs = {{"Click", {Clip("click")}}};

        decoration = engine::GameObject::Create("Decoration");
        boardCanvas = engine::GameObject::Create("BoardCanvas")->AddComponent<engine::Canvas>();
        engine::GameObject* effectObject = engine::GameObject::Create("Sparks");
        effect = effectObject->GetTransform();
        auto* particles = engine::GameObject::Create("Particles")->AddComponent<UIParticles>();
        auto* target = engine::GameObject::Create("SparksTarget")->AddComponent<engine::RectTransform>();
        particles->particles = {{target, effect, nullptr}};

        engine::GameObject* ui = engine::GameObject::Create("UI");
        screensRoot = engine::GameObject::Create("Screens", ui);
        engine::GameObject* backingObject = engine::GameObject::Create("Backing", ui);
        backingObject->SetActive(false);
        backing = backingObject->AddComponent<engine::Image>();
        backing->color.a = 1.0f;
        manager = ui->AddComponent<UIManager>();
        manager->panelBacking = backing;
        manager->hideObjects = {decoration};
        manager->hideCanvases = {boardCanvas};
        manager->particles = particles;
    }
};

}  // namespace testing_support
