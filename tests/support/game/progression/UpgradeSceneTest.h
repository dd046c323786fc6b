#pragma once
// The game scene as the game builds it, over a scratch data folder and a fake clock, with two
// small shops, and a restart over the same folder. Shop 0 is the default shop ("weaponDravo", twelve item levels, the
// plain cost curve); shop 1 ("armour", six levels) has cost start 3 and multiplier 1.2.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/SaveWriter.h"
#include "engine/time/FakeClock.h"
#include "game/board/MergeManager.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/StatTracker.h"
#include "game/progression/UpgradeController.h"
#include "game/scene/GameScene.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"

namespace testing_support {

inline ForgeShop Shop(std::string id, int levels, int costStart, float expMult) {
    ForgeShop shop;
    shop.id = std::move(id);
    shop.displayName = "shop_" + shop.id;
    shop.shopItems.resize(static_cast<std::size_t>(levels));
    shop.upgradeCostStart = costStart;
    shop.upgradeCostExpMult = expMult;
    shop.minUnlockReq = 0;
    return shop;
}

inline BoardTuning SmallBoard() {
    BoardTuning tuning;
    tuning.shops = {Shop("weaponDravo", 12, 0, 1.0f), Shop("armour", 6, 3, 1.2f)};
    ItemMeshes meshes;
    meshes.meshes = {std::make_shared<engine::Mesh>()};
    tuning.itemMeshes = {meshes};
    tuning.colourWrappers = {ItemColourWrapper{}};
    tuning.secondaryWrappers = {SecondaryColourWrapper{}};
    tuning.slotCount = 8;
    return tuning;
}

inline const engine::DateTime FirstStart{2024, 3, 1, 9, 0, 0};

class UpgradeSceneTest : public FrameworkTest {
protected:
    UpgradeSceneTest() { Boot(FirstStart); }

    // The player leaves (everything is written) and starts the game again at `wallTime` over
    // the same folder, after `beforeStart` has changed what is on disk. The returned runtime is
    // current while it lives.
    std::unique_ptr<engine::Runtime> Restart(engine::DateTime wallTime, const std::function<void()>& beforeStart = {}) {
        GoToBackground();
        auto next = FreshRuntime();
        engine::DataFolders::SetPersistent(folder.Path());
        if (beforeStart) beforeStart();
        Boot(wallTime);
        return next;
    }

    MergeManager* Board() const { return MergeManager::Instance(); }
    UpgradeController* Upgrades() const { return Board()->GetComponent<UpgradeController>(); }
    CurrencyController* Wallet() const { return CurrencyController::Instance(); }
    EpicUpgradeController* Store() const { return EpicUpgradeController::Instance(); }
    double Gold() const { return Wallet()->GetCurrency(Currency::Gold); }
    void SetGold(double gold) const { Wallet()->currentGold = gold; }
    platform::SaveTags FileTags() const {
        engine::SaveWriter::Drain();
        return platform::TaggedSaveFile(folder.Path() / "Dravo1" / "saveData.txt").Load().tags;
    }

    TemporaryFolder folder;
    engine::FakeClock* clock = nullptr;

private:
    void Boot(engine::DateTime wallTime) {
        engine::DataFolders::SetPersistent(folder.Path());
        clock = &engine::FakeClock::Install(wallTime);
        AddScene("Game", [](engine::Scene& scene) { GameScene::Build(scene, SmallBoard()); });
        LoadNow("Game");
        // The save bridge made on the board's first read starts in the next frame.
        Step();
    }
};

}  // namespace testing_support
