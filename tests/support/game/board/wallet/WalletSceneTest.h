#pragma once
// A game scene with the wallet as the game scene builds it: the save bridge, the wallet's two HUD
// texts, the damaged-save screen, the statistics it writes to, the tutorial it starts and the
// gem service. Tests put what a run found stored (older preferences, the save file) in place
// before StartGame; Restart sends the game to the background and starts it again over the same
// data folder.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ObjectSearch.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/SaveWriter.h"
#include "engine/ui/Text.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/GemManager.h"
#include "game/progression/AchievementTuning.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/GameSceneStatistics.h"
#include "game/screens/SimpleTutorial.h"
#include "game/screens/UIScreen.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"

namespace testing_support {

class WalletSceneTest : public FrameworkTest {
protected:
    WalletSceneTest() { engine::DataFolders::SetPersistent(folder.Path()); }

    void StartGame() {
        AddScene("Game", [this](engine::Scene&) { BuildScene(); });
        LoadNow("Game");
    }

    // The returned runtime is current while it lives.
    std::unique_ptr<engine::Runtime> Restart() {
        GoToBackground();
        auto next = FreshRuntime();
        engine::DataFolders::SetPersistent(folder.Path());
        StartGame();
        return next;
    }

    platform::SaveTags FileTags() const {
        engine::SaveWriter::Drain();
        return platform::TaggedSaveFile(folder.Path() / "Dravo1" / "saveData.txt").Load().tags;
    }

    // Scene data of the gem service, read when the scene is built.
    std::vector<CustomGemSource> gemSources;

    TemporaryFolder folder;
    CurrencyController* wallet = nullptr;
    GemManager* gems = nullptr;
    StatTracker* stats = nullptr;
    engine::Text* goldText = nullptr;
    engine::Text* gemsText = nullptr;
    UIScreen* bugScreen = nullptr;
    int tutorialsBegun = 0;

private:
    // The game's own builders for the HUD canvas, the bridge, the statistics and the wallet; the
    // tutorial and the gem service, which no builder of those features makes, are the test's.
    void BuildScene() {
        GameSceneParts parts{noBoard};
        BuildHud(parts);
        BuildSaveBridge(parts);
        BuildStatistics(AchievementTuning{{"gold", "goldSpent", "gemsEarned", "gemsSpent"}, {}});
        stats = engine::FindObjectOfType<StatTracker>();
        auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<SimpleTutorial>();
        tutorial->onBegin.Add([this] { ++tutorialsBegun; });
        gems = engine::GameObject::Create("Gems")->AddComponent<GemManager>();
        gems->customGemSources = gemSources;
        BuildWallet(parts);
        // Found, not asked for: the wallet's instance loads what is stored, which waits for its start.
        wallet = engine::FindObjectOfType<CurrencyController>();
        goldText = wallet->goldText;
        gemsText = wallet->gemsText;
        bugScreen = wallet->bugScreen;
    }

    const BoardTuning noBoard;
};

}  // namespace testing_support
