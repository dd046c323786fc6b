#pragma once
// A game scene with the HUD canvas, the save bridge, the statistics and achievements and the
// wallet as the game builds them, a one-language text table and a sound manager whose "Click"
// its source records, over a scratch data folder; a restart over the same folder, and the save
// file written before a start.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/storage/DataFolders.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/localisation/LocalisationManager.h"
#include "game/progression/AchievementController.h"
#include "game/progression/AchievementSlot.h"
#include "game/progression/AchievementTuning.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/GameSceneStatistics.h"
#include "game/screens/AudioManager.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/game/progression/AchievementSamples.h"

namespace testing_support {

class StatsSceneTest : public FrameworkTest {
protected:
    // The game starts over the data folder as it stands; the fixture does not start it itself,
    // so a test can write stored data first.
    void Boot() {
        engine::DataFolders::SetPersistent(folder.Path());
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        AddScene("Game", [this](engine::Scene&) { BuildScene(); });
        LoadNow("Game");
    }

    // The player leaves (everything is written) and the game starts again over the same folder.
    // The returned runtime is current while it lives.
    std::unique_ptr<engine::Runtime> Restart() {
        GoToBackground();
        auto next = FreshRuntime();
        Boot();
        return next;
    }

    void WriteSaveFile(const std::string& tag, const platform::SaveTagValue& value) const {
        platform::TaggedSaveFile file(folder.Path() / "Dravo1" / "saveData.txt");
        file.Write(tag, value);
        ASSERT_TRUE(file.Commit().Ok());
    }

    static StatTracker& Stats() { return *StatTracker::Instance(); }
    static AchievementController& Achievements() { return *AchievementController::Instance(); }
    static CurrencyController& Wallet() { return *CurrencyController::Instance(); }
    static AchievementSlot& Row(const std::string& id) {
        for (AchievementSlot* row : engine::FindObjectsOfType<AchievementSlot>(true))
            if (row->ID == id) return *row;
        throw std::runtime_error("no row " + id);
    }

    AchievementTuning tuning = SampleTuning();
    TemporaryFolder folder;
    engine::AudioSource* effects = nullptr;

private:
    // In the game's order, through its builders; the texts and the sound are the test's own, so
    // that a row reads "Reach 10" and the click has a clip of its own name.
    void BuildScene() {
        GameSceneParts parts{noBoard};
        BuildHud(parts);
        BuildSaveBridge(parts);
        BuildTexts();
        BuildSound();
        BuildStatistics(tuning);
        BuildWallet(parts);
    }

    static void BuildTexts() {
        auto* texts = engine::GameObject::Create("Localisation")->AddComponent<LocalisationManager>();
        LocalisationItem reach;
        reach.Key = "reach";
        reach.English = "Reach {0}";
        texts->SetupLanguages(LocCollection{{reach}});
    }

    void BuildSound() {
        engine::GameObject* audioObject = engine::GameObject::Create("Audio");
        effects = audioObject->AddComponent<engine::AudioSource>();
        auto* audio = audioObject->AddComponent<AudioManager>();
        audio->audioSource = effects;
        audio->keySoundPairs = {{"Click", {std::make_shared<engine::AudioClip>(engine::AudioClip{"click", 0.1f})}}};
    }

    const BoardTuning noBoard;
};

}  // namespace testing_support
