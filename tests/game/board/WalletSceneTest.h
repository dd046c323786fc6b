#pragma once
// A game scene with the wallet as the game scene wires it: the save bridge, the wallet's two HUD
// texts, the damaged-save screen, the statistics it writes to, the tutorial it starts and the
// gem service. Tests put what a run found stored (older preferences, the save file) in place
// before StartGame; Restart sends the game to the background and starts it again over the same
// data folder.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/storage/DataFolders.h"
#include "engine/ui/Text.h"
#include "framework/core/FrameworkTest.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/GemManager.h"
#include "game/screens/SimpleTutorial.h"
#include "game/progression/StatTracker.h"
#include "game/save/SaveManager.h"
#include "game/screens/UIScreen.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "engine/storage/SaveWriter.h"
#include "support/TemporaryFolder.h"

namespace wallettest {

class WalletSceneTest : public testing_support::FrameworkTest {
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

    testing_support::TemporaryFolder folder;
    CurrencyController* wallet = nullptr;
    GemManager* gems = nullptr;
    StatTracker* stats = nullptr;
    engine::Text* goldText = nullptr;
    engine::Text* gemsText = nullptr;
    UIScreen* bugScreen = nullptr;
    int tutorialsBegun = 0;

private:
    void BuildScene() {
        engine::GameObject::Create("SaveBridge")->AddComponent<SaveManager>();
        stats = engine::GameObject::Create("Stats")->AddComponent<StatTracker>();
        stats->allIDs = {"gold", "goldSpent", "gemsEarned", "gemsSpent"};
        auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<SimpleTutorial>();
        tutorial->onBegin.Add([this] { ++tutorialsBegun; });
        gems = engine::GameObject::Create("Gems")->AddComponent<GemManager>();
        gems->customGemSources = gemSources;

        engine::GameObject* bugObject = engine::GameObject::Create("DamagedSave");
        bugObject->SetActive(false);
        bugObject->AddComponent<engine::Animator>();
        bugScreen = bugObject->AddComponent<UIScreen>();

        goldText = engine::GameObject::Create("GoldText")->AddComponent<engine::Text>();
        gemsText = engine::GameObject::Create("GemsText")->AddComponent<engine::Text>();
        wallet = engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
        wallet->goldText = goldText;
        wallet->gemsText = gemsText;
        wallet->bugScreen = bugScreen;
    }
};

}  // namespace wallettest
