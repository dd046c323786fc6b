#pragma once
// A game scene with the save bridge, the statistics and achievements as the game builds them,
// the wallet after them, a one-language text table and a sound manager whose "Click" its source records, over a
// scratch data folder; a restart over the same folder, and the save file written before a start.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/loop/Application.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolders.h"
#include "framework/core/FrameworkTest.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/localisation/LocalisationManager.h"
#include "game/progression/AchievementController.h"
#include "game/progression/AchievementSlot.h"
#include "game/progression/AchievementTuning.h"
#include "game/progression/StatTracker.h"
#include "game/save/SaveManager.h"
#include "game/scene/GameSceneStatistics.h"
#include "game/screens/AudioManager.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/TemporaryFolder.h"

namespace statstest {

inline Achievement MakeAchievement(std::string id, std::string statID, std::vector<double> requirements,
                                   std::vector<int> rewards) {
    Achievement achievement;
    achievement.id = std::move(id);
    achievement.format = "reach";
    achievement.statID = std::move(statID);
    achievement.tierRequirements = std::move(requirements);
    achievement.tierRewards = std::move(rewards);
    return achievement;
}

inline AchievementTuning SampleTuning() {
    return {{"merges", "gold", "gemsEarned"},
            {MakeAchievement("merges", "merges", {10, 100, 1000}, {5, 10, 20}),
             MakeAchievement("gold", "gold", {1e6, 1e9}, {1, 2})}};
}

class StatsSceneTest : public testing_support::FrameworkTest {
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
    testing_support::TemporaryFolder folder;
    engine::AudioSource* effects = nullptr;

private:
    void BuildScene() {
        // As in the game: the save bridge starts first, so that it mirrors what the others store.
        engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        BuildStatistics(tuning);
        engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
        auto* texts = engine::GameObject::Create("Localisation")->AddComponent<LocalisationManager>();
        LocalisationItem reach;
        reach.Key = "reach";
        reach.English = "Reach {0}";
        texts->SetupLanguages(LocCollection{{reach}});

        engine::GameObject* audioObject = engine::GameObject::Create("Audio");
        effects = audioObject->AddComponent<engine::AudioSource>();
        auto* audio = audioObject->AddComponent<AudioManager>();
        audio->audioSource = effects;
        audio->keySoundPairs = {{"Click", {std::make_shared<engine::AudioClip>(engine::AudioClip{"click", 0.1f})}}};
    }
};

}  // namespace statstest
