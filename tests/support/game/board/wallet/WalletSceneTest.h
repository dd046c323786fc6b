#pragma once
// A game scene with the wallet as the game scene builds it: the save bridge, the wallet's two HUD
// texts, the damaged-save screen, the statistics it writes to and the tutorial it starts, and a
// gem service with the test's custom sources. Tests put what a run found stored (older
// preferences, the save file) in place before StartGame; Restart sends the game to the
// background and starts it again over the same data folder.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ObjectSearch.h"
#include "engine/storage/DataFolders.h"
#include "engine/ui/Text.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/GemManager.h"
#include "game/progression/AchievementTuning.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameSceneMerging.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/GameSceneStatistics.h"
#include "game/screens/SimpleTutorial.h"
#include "game/screens/UIScreen.h"
#include "platform/savefile/SaveTags.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/game/save/GameSaveFile.h"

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

    platform::SaveTags FileTags() const { return StoredFileTags(folder.Path()); }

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
    // In the game's order, through its builders: the HUD canvas, the bridge, the statistics, the
    // wallet and the tutorial (which the game makes among what merging needs, after the board).
    void BuildScene() {
        GameSceneParts parts{noBoard};
        BuildHud(parts);
        BuildSaveBridge(parts);
        BuildStatistics(AchievementTuning{{"gold", "goldSpent", "gemsEarned", "gemsSpent"}, {}});
        stats = engine::FindObjectOfType<StatTracker>();
        BuildGemSources();
        BuildWallet(parts);
        // Found, not asked for: the wallet's instance loads what is stored, which waits for its start.
        wallet = engine::FindObjectOfType<CurrencyController>();
        goldText = wallet->goldText;
        gemsText = wallet->gemsText;
        bugScreen = wallet->bugScreen;
        BuildTutorial();
        engine::FindObjectOfType<SimpleTutorial>()->onBegin.Add([this] { ++tutorialsBegun; });
    }

    // The game scene holds no gem service object (its calls are static and need none), so the one
    // whose scene data grants the custom sources is the test's own.
    void BuildGemSources() {
        gems = engine::GameObject::Create("Gems")->AddComponent<GemManager>();
        gems->customGemSources = gemSources;
    }

    const BoardTuning noBoard;
};

}  // namespace testing_support
