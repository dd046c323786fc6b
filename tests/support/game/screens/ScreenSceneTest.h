#pragma once
// A game scene with the screen stack as the game scene builds it: the HUD canvas, the sound
// manager (whose "Click" is recorded by its effects source) and the manager with its backing,
// through the game's builders. The game gives the stack nothing to hide, so one decoration, one
// board canvas and one background effect are the test's own. Screens are added by tests.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/Transform.h"
#include "engine/storage/DataFolders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/scene/GameSceneAudio.h"
#include "game/scene/GameSceneParts.h"
#include "game/screens/AudioManager.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIParticles.h"
#include "game/screens/UIScreen.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/engine/audio/AudioClips.h"

namespace testing_support {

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
    // On the HUD canvas, so that a screen's place among the screens does not count the backing.
    engine::GameObject* screensRoot = nullptr;

private:
    // In the game's order: the canvas, the sound, then the stack on the canvas.
    void BuildScene() {
        GameSceneParts parts{noBoard};
        BuildHud(parts);
        BuildAudio({{"Click", {Clip("click")}}}, nullptr);
        audio = engine::FindObjectOfType<AudioManager>();
        effects = audio->audioSource.Get();
        BuildScreens(parts);
        manager = parts.canvas->GetComponent<UIManager>();
        backing = manager->panelBacking;
        screensRoot = engine::GameObject::Create("Screens", parts.canvas);
        BuildBoardParts();
    }

    // What the stack hides while a screen is open.
    void BuildBoardParts() {
        decoration = engine::GameObject::Create("Decoration");
        boardCanvas = engine::GameObject::Create("BoardCanvas")->AddComponent<engine::Canvas>();
        engine::GameObject* effectObject = engine::GameObject::Create("Sparks");
        effect = effectObject->GetTransform();
        auto* particles = engine::GameObject::Create("Particles")->AddComponent<UIParticles>();
        auto* target = engine::GameObject::Create("SparksTarget")->AddComponent<engine::RectTransform>();
        particles->particles = {{target, effect, nullptr}};
        manager->hideObjects = {decoration};
        manager->hideCanvases = {boardCanvas};
        manager->particles = particles;
    }

    const BoardTuning noBoard;
};

}  // namespace testing_support
