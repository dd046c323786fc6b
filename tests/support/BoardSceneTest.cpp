/*
 * Boots the game's board scene on a small tuning, a fake clock and a temporary save folder, for
 * tests to build on. Boot() installs the clock and loads the scene, Pass() moves clock and frames
 * together, and Restart() starts a fresh runtime over the same folder. PutItems() and Levels()
 * write and read the board as a list of item levels. The accessors dereference the scene's live
 * instances, so Boot() has to come first.
 */
#include "support/BoardSceneTest.h"

#include "engine/storage/DataFolders.h"
#include "engine/time/Clock.h"
#include "game/board/CenterToObject.h"
#include "game/board/CurrencyController.h"
#include "game/board/MergeManager.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameScene.h"

namespace testing_support {

namespace {

// A flat upright rectangle, 0.2 wide and 1 high, made of two triangles that share the diagonal
// from corner 0 to corner 2.
engine::MeshPtr Blade() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "blade";
    mesh->vertices = {{-0.1f, -0.5f, 0}, {0.1f, -0.5f, 0}, {0.1f, 0.5f, 0}, {-0.1f, 0.5f, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// Makes a shop with one sword for each level of the ladder, named from its id, as in "weaponDravo
// sword 0".
ForgeShop Shop(std::string id, int incomeStart) {
    ForgeShop shop;
    shop.id = id;
    shop.displayName = id;
    shop.incomeStartIndex = incomeStart;
    for (int level = 0; level < BoardSceneTest::LadderLength; ++level)
        shop.shopItems.push_back({id + " sword " + std::to_string(level), ItemType::Sword, 0, ItemColour::Red,
                                  SecondaryColour::Gold});
    return shop;
}

// The stat tracker and the wallet are created first, so they already exist while the board is
// being built.
void BuildScene(const BoardTuning& tuning) {
    auto* stats = engine::GameObject::Create("Stats")->AddComponent<StatTracker>();
    stats->allIDs = {"merges", "gold", "gemsEarned", "gemsSpent", "goldSpent"};
    engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    GameScene::Build(scene, tuning);
}

}  // namespace

BoardSceneTest::BoardSceneTest() { engine::DataFolders::SetPersistent(folder.Path()); }

// Two shops, the second with an unlock cost of 100 and a requirement of 3, and just the one mesh
// and the colours that their swords use.
BoardTuning BoardSceneTest::SmallTuning() {
    BoardTuning tuning;
    ForgeShop second = Shop("armourDravo", 5);
    second.unlockCost = 100;
    second.minUnlockReq = 3;
    tuning.shops = {Shop("weaponDravo", 0), second};
    tuning.itemMeshes = {{ItemType::Sword, {Blade()}, {1, 1, 1}}};
    tuning.colourWrappers = {{ItemColour::Red, engine::Color::Red(), engine::Color::White(), engine::Color::White(), 0.5f}};
    tuning.secondaryWrappers = {{SecondaryColour::Gold, engine::Color(1, 0.8f, 0, 1), 0.5f}};
    tuning.slotCount = SlotCount;
    tuning.maxSpawnTime = 5;
    return tuning;
}

void BoardSceneTest::Boot(engine::DateTime now) {
    clock = &engine::FakeClock::Install(now);
    bootedAt = now;
    // The tuning is read when the scene loads, not when this function is made, so a test can
    // change it up to the call to Boot().
    AddScene("Game", [this](engine::Scene&) { BuildScene(tuning); });
    LoadNow("Game");
    Step();  // the save bridge, made at the board's start, starts in this frame
}

// Plays leaving the game and coming back after the given time. The leaving time is read first,
// while the old clock is still installed. The save folder is set again for the fresh runtime, and
// Boot() then installs a new clock.
void BoardSceneTest::Restart(engine::TimeSpan away) {
    const engine::DateTime leftAt = engine::Clock::ResistantNow();
    GoToBackground();
    previous = FreshRuntime();
    engine::DataFolders::SetPersistent(folder.Path());
    Boot(leftAt + away);
}

void BoardSceneTest::Pass(double seconds, float dt) {
    // Adding a half rounds to the nearest frame. One second at 0.1f divides to just under 10,
    // which would be cut to 9 frames without it.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame runs, so the frame already sees the new time.
        clock->Advance(engine::TimeSpan::FromSeconds(dt));
        Step(dt);
    }
}

MergeManager& BoardSceneTest::Board() const { return *MergeManager::Instance(); }

CurrencyController& BoardSceneTest::Wallet() const { return *CurrencyController::Instance(); }

CenterToObject& BoardSceneTest::Tile(int index) const { return *Board().GetSlot(index); }

// Sets every slot, not only the listed ones: {2, -1, 0} puts level 2 in the first and level 0 in
// the third, and empties all the others. Levels beyond the slot count are ignored.
void BoardSceneTest::PutItems(const std::vector<int>& levels) const {
    for (int i = 0; i < SlotCount; ++i) {
        if (i < static_cast<int>(levels.size()) && levels[static_cast<std::size_t>(i)] >= 0)
            Tile(i).SetupAtIndex(levels[static_cast<std::size_t>(i)], false);
        else
            Tile(i).SetupEmpty();
    }
}

// The result has one entry for each slot, with -1 for an inactive tile, so an expected list must
// be written out in full length.
std::vector<int> BoardSceneTest::Levels() const {
    std::vector<int> levels;
    for (int i = 0; i < SlotCount; ++i) levels.push_back(Tile(i).IsActive() ? Tile(i).ItemIndex() : -1);
    return levels;
}

}  // namespace testing_support
