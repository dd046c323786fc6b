/*
 * Boots the real game scene over a small two-shop board inside a test runtime, and can boot it
 * again over the same data folder to show what survived. Boot points storage at the folder and
 * installs the fake clock before it loads the scene, so the scene starts from that folder and
 * time. Restart swaps in a fresh runtime and goes through Boot again. The accessors keep no
 * pointers and look their objects up at the call, because a restart builds new ones.
 */
#include "support/game/progression/UpgradeSceneTest.h"

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/SaveWriter.h"
#include "engine/time/FakeClock.h"
#include "game/board/BoardEarnings.h"
#include "game/board/BoardShops.h"
#include "game/board/ForgeSettings.h"
#include "game/board/ShopListing.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/UpgradeController.h"
#include "game/scene/GameScene.h"
#include "platform/savefile/TaggedSaveFile.h"

namespace testing_support {
namespace {

ForgeShop Shop(std::string id, int levels, int costStart, float expMult) {
    ForgeShop shop;
    shop.id = std::move(id);
    shop.displayName = "shop_" + shop.id;
    // Only the number of items matters here, so they stay default-constructed. A negative count
    // would turn into a huge size in the cast.
    shop.shopItems.resize(static_cast<std::size_t>(levels));
    shop.upgradeCostStart = costStart;
    shop.upgradeCostExpMult = expMult;
    shop.minUnlockReq = 0;
    return shop;
}

}  // namespace

BoardTuning SmallBoard() {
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

UpgradeController& BoardUpgrades() { return *BoardShops::Find()->BoardObject()->GetComponent<UpgradeController>(); }

std::unique_ptr<engine::Runtime> UpgradeSceneTest::Restart(engine::DateTime wallTime,
                                                           const std::function<void()>& beforeStart) {
    // Leaving comes first, while the old runtime is still current, so that the old game does the
    // writing.
    GoToBackground();
    auto next = FreshRuntime();
    // Boot sets the folder too, but beforeStart runs earlier and must already work against it.
    engine::DataFolders::SetPersistent(folder.Path());
    // The default argument is an empty function, and calling one throws.
    if (beforeStart) beforeStart();
    Boot(wallTime);
    return next;
}

ForgeSettings& UpgradeSceneTest::Forge() const { return *ForgeSettings::Find(); }

BoardEarnings& UpgradeSceneTest::Earnings() const { return *BoardEarnings::Find(); }

ShopListing& UpgradeSceneTest::Shops() const { return *ShopListing::Find(); }

CurrencyController* UpgradeSceneTest::Wallet() const { return CurrencyController::Instance(); }

EpicUpgradeController* UpgradeSceneTest::Store() const { return EpicUpgradeController::Instance(); }

double UpgradeSceneTest::Gold() const { return Wallet()->GetCurrency(Currency::Gold); }

// Assigns the balance instead of adding to it, so the result does not depend on what the wallet
// held.
void UpgradeSceneTest::SetGold(double gold) const { Wallet()->currentGold = gold; }

platform::SaveTags UpgradeSceneTest::FileTags() const {
    engine::SaveWriter::Drain();
    return platform::TaggedSaveFile(folder.Path() / "Dravo1" / "saveData.txt").Load().tags;
}

void UpgradeSceneTest::Boot(engine::DateTime wallTime) {
    engine::DataFolders::SetPersistent(folder.Path());
    // The pointer changes with each boot; a copy kept across Restart still means the earlier
    // clock.
    clock = &engine::FakeClock::Install(wallTime);
    AddScene("Game", [](engine::Scene& scene) { GameScene::Build(scene, SmallBoard()); });
    LoadNow("Game");
    // The save bridge made on the board's first read starts in the next frame.
    Step();
}

}  // namespace testing_support
