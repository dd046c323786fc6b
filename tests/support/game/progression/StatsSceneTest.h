#pragma once
// A game scene with the HUD canvas, the save bridge, the texts, the sound, the screen stack, the
// statistics and achievements and the wallet as the game builds them, over a scratch data
// folder; the texts are a one-language table and the sound one "Click" that its effects source
// records. A restart over the same folder, and the save file written before a start.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/loop/Application.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/storage/DataFolders.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/localisation/LocCollection.h"
#include "game/progression/AchievementController.h"
#include "game/progression/AchievementSlot.h"
#include "game/progression/AchievementTuning.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameSceneAudio.h"
#include "game/scene/GameSceneLocalisation.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/GameSceneStatistics.h"
#include "game/screens/AudioManager.h"
#include "platform/savefile/SaveTags.h"
#include "support/TemporaryFolder.h"
#include "support/engine/audio/AudioClips.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/game/progression/AchievementSamples.h"
#include "support/game/save/GameSaveFile.h"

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
        platform::SaveTags tags;
        tags.Set(tag, value);
        WriteGameSaveFile(folder.Path(), tags);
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
    // In the game's order, through its builders; the texts and the clips are the test's, so that
    // a row reads "Reach 10" and the click has a clip of its own name.
    void BuildScene() {
        GameSceneParts parts{noBoard};
        BuildHud(parts);
        BuildSaveBridge(parts);
        BuildLocalisation(Texts());
        BuildAudio({{"Click", {Clip("click")}}}, nullptr);
        effects = engine::FindObjectOfType<AudioManager>()->audioSource.Get();
        BuildScreens(parts);
        BuildStatistics(tuning);
        BuildWallet(parts);
    }

    static LocCollection Texts() {
        LocalisationItem reach;
        reach.Key = "reach";
        reach.English = "Reach {0}";
        return LocCollection{{reach}};
    }

    const BoardTuning noBoard;
};

}  // namespace testing_support
