/*
 * Makes small tuning tables and runs the game scene over them, with helpers that set the board and
 * feed input as a player would. The constructor registers the scene and boots it; StartAgain does
 * the same in a new runtime, which joins the list of restarts and becomes the current one. Boot
 * reads the clock time and device language from the fixture, and the scene builder reads its
 * tuning, so a test can change these between starts. Input helpers step frames themselves.
 */
#include "support/game/scene/GameSceneTest.h"

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolders.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveManager.h"
#include "game/board/BoardSlots.h"
#include "game/board/CenterToObject.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/save/SaveManager.h"
#include "game/scene/GameScene.h"
#include "support/game/board/SceneBoard.h"

namespace testing_support {

// Gives the eight corners around the origin and no triangles. Size 1 puts them at -0.5 and 0.5 on
// each axis, with z changing fastest.
engine::MeshPtr Cube(float size) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float h = size / 2;
    for (float x : {-h, h})
        for (float y : {-h, h})
            for (float z : {-h, h}) mesh->vertices.push_back({x, y, z});
    return mesh;
}

BoardTuning TestTuning(int slotCount) {
    BoardTuning tuning;
    tuning.slotCount = slotCount;
    tuning.maxSpawnTime = 5;
    // Counts through the enumerators by value, so a type valued above Hat would get no mesh; the
    // colour loop depends on Green in the same way.
    for (int type = 0; type <= static_cast<int>(ItemType::Hat); ++type)
        tuning.itemMeshes.push_back({static_cast<ItemType>(type), {Cube(1)}, {1, 1, 1}});
    for (int colour = 0; colour <= static_cast<int>(ItemColour::Green); ++colour)
        tuning.colourWrappers.push_back({static_cast<ItemColour>(colour), engine::Color::Red(), engine::Color::Green(),
                                         engine::Color::Blue(), 0.5f});
    for (SecondaryColour banding : {SecondaryColour::Gold, SecondaryColour::Silver})
        tuning.secondaryWrappers.push_back({banding, engine::Color::White(), 0.25f});
    for (int i = 0; i < 5; ++i) {
        ForgeShop shop;
        shop.id = i == 0 ? "weaponDravo" : "shop" + std::to_string(i);
        shop.displayName = "shop_" + shop.id;
        shop.incomeStartIndex = i;
        shop.unlockCost = 1000.0 * i;
        // Shop 3 requires shop 2 and costs 3000. Shop 0 has none before it, so it names itself
        // instead of -1.
        shop.shopReqToUnlock = i == 0 ? 0 : i - 1;
        shop.minUnlockReq = 5;
        // Types repeat after six levels and colours after seven, so no two of the ten items share
        // both. Level 7 has type 1 and colour 0.
        for (int level = 0; level < 10; ++level)
            shop.shopItems.push_back({shop.id + " item " + std::to_string(level), static_cast<ItemType>(level % 6), 0,
                                      static_cast<ItemColour>(level % 7), SecondaryColour::Gold});
        tuning.shops.push_back(shop);
    }
    return tuning;
}

GameSceneTest::GameSceneTest() {
    engine::DataFolders::SetPersistent(folder.Path());
    AddScene(GameScene::Name, [this](engine::Scene& scene) { GameScene::Build(scene, tuning); });
    Boot();
}

void GameSceneTest::Boot() {
    clock = &engine::FakeClock::Install(now);
    engine::Application::SetSystemLanguage(deviceLanguage);
    LoadNow(GameScene::Name);
}

// The explicit loop is needed because std::vector promises no order for destroying its elements.
GameSceneTest::~GameSceneTest() {
    // Newest first, so that each runtime hands back to the one before it.
    while (!restarts.empty()) restarts.pop_back();
}

// Two classes are named SaveManager: the qualified call reaches the one in Vorn::Save, the bare
// one the game's own.
void GameSceneTest::StoreNow() {
    Vorn::Save::SaveManager::SaveAll();
    SaveManager::Save();
}

// Does not leave the running game; Restart does that first. Calling Leave and StartAgain
// separately gives a test room to change things in between. The scene is registered again because
// the runtime is new.
void GameSceneTest::StartAgain() {
    restarts.push_back(FreshRuntime());
    engine::DataFolders::SetPersistent(folder.Path());
    AddScene(GameScene::Name, [this](engine::Scene& scene) { GameScene::Build(scene, tuning); });
    Boot();
}

MergeManager& GameSceneTest::Board() const { return SceneBoard::Get(); }

void GameSceneTest::PauseForge() const { SceneBoard::PauseForge(true); }

void GameSceneTest::ResumeForge() const { SceneBoard::PauseForge(false); }

CurrencyController& GameSceneTest::Wallet() const { return *CurrencyController::Instance(); }

CenterToObject& GameSceneTest::Slot(int index) const { return *BoardAs<BoardSlots>().GetSlot(index); }

std::string GameSceneTest::BoardText() const { return SceneBoard::Text(); }

// With {3, -1, 0}, slot 0 gets item 3, slot 1 is emptied and slot 2 gets the first item. Slots
// past the list are left alone.
void GameSceneTest::SetBoard(const std::vector<int>& levels) const {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] < 0)
            Slot(static_cast<int>(i)).SetupEmpty();
        else
            Slot(static_cast<int>(i)).SetupAtIndex(levels[i], false);
    }
}

void GameSceneTest::PressBack() {
    // Press and release each get a frame, so the game can see the key down before it comes up.
    engine::Input::FeedKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::FeedKey(engine::KeyCode::Escape, false);
    Step();
}

void GameSceneTest::Tap(const engine::GameObject& part) {
    // The part must have a RectTransform, as the pointer is used unchecked. The centre is taken
    // once, so the release lands where the press did even if the press moves the part.
    const engine::Vector2 centre = part.GetComponent<engine::RectTransform>()->CanvasRect().Center();
    engine::Input::FeedPointer(engine::PointerPhase::Down, centre);
    Step();
    engine::Input::FeedPointer(engine::PointerPhase::Up, centre);
    Step();
}

}  // namespace testing_support
