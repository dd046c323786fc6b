/*
 * Boots the full game scene over the test's folder, and boots it again for the two kinds of
 * restart. Boot sets up the surroundings and loads the scene, Build finds the prestige screens
 * while the scene is made, and Boot then fetches the managers. The item and rune helpers look up
 * the board's parts on each call, so they keep no pointers across a restart.
 */
#include "support/game/progression/PrestigeSceneTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolders.h"
#include "engine/time/FakeClock.h"
#include "engine/ui/Button.h"
#include "framework/general/ObjectFinder.h"
#include "framework/save/SaveManager.h"
#include "game/board/BoardSlots.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"
#include "game/board/ShopListing.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/RuneManager.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/SoulGemShop.h"
#include "game/progression/StatTracker.h"
#include "game/save/SaveManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/AudioManager.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/scene/GameSceneTest.h"

namespace testing_support {

// Leaving comes first because it writes the progress that the new runtime then loads. Boot points
// the fixture's members at the new scene, so copies a test took of them earlier must not be used.
std::unique_ptr<engine::Runtime> PrestigeSceneTest::Restart() {
    GoToBackground();
    auto next = FreshRuntime();
    Boot();
    return next;
}

std::unique_ptr<engine::Runtime> PrestigeSceneTest::StopAfterAnAutosave() {
    // Two classes share this name, the framework's and the game's. Both have to save here, because
    // this path skips GoToBackground.
    Vorn::Save::SaveManager::SaveAll();
    SaveManager::Save();
    auto next = FreshRuntime();
    Boot();
    return next;
}

ShopListing& PrestigeSceneTest::Shops() const { return *ShopListing::Find(); }

void PrestigeSceneTest::PutItem(int slot, int level) const {
    BoardSlots::Find()->GetSlot(slot)->SetupAtIndex(level, false);
}

// SaveRunes follows so that the rune is stored as well as set on the tile.
void PrestigeSceneTest::PutRune(int slot, const Rune& rune) const {
    BoardSlots& slots = *BoardSlots::Find();
    slots.GetSlot(slot)->SetRune(0, rune);
    slots.SaveRunes();
}

int PrestigeSceneTest::ItemsOnBoard() const {
    int count = 0;
    for (const CenterToObject* slot : BoardTiles::Find()->Tiles()) count += slot->IsActive() ? 1 : 0;
    return count;
}

bool PrestigeSceneTest::SlotFilled(int slot) const { return BoardSlots::Find()->GetSlot(slot)->IsActive(); }

// Does not check that the slot is filled, so ask SlotFilled when that matters.
int PrestigeSceneTest::SlotLevel(int slot) const { return BoardSlots::Find()->GetSlot(slot)->ItemIndex(); }

// The first match wins when several buttons share a name, and the result is null when there is
// none.
engine::Button* PrestigeSceneTest::Control(std::string_view name) {
    for (engine::Button* button : ObjectFinder::FindAllObjectsOfType<engine::Button>())
        if (button->GetGameObject()->Name() == name) return button;
    return nullptr;
}

void PrestigeSceneTest::Boot() {
    engine::DataFolders::SetPersistent(folder.Path());
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    // Each boot installs the clock at the same moment, so no game time passes across a restart.
    engine::FakeClock::Install({2024, 1, 1, 12, 0, 0});
    AddScene(GameScene::Name, [this](engine::Scene& scene) { Build(scene); });
    LoadNow(GameScene::Name);
    effects = AudioManager::Instance()->audioSource.Get();
    wallet = CurrencyController::Instance();
    stats = StatTracker::Instance();
    runes = RuneManager::Instance();
    SceneBoard::PauseForge(true);
}

void PrestigeSceneTest::Build(engine::Scene& scene) {
    GameScene::Build(scene, TestTuning());
    menu = ObjectFinder::FindObjectOfType<SoulGemMenu>();
    shop = ObjectFinder::FindObjectOfType<SoulGemShop>();
    // Copied, not moved, so the next boot can stock the shop with the same items. An empty list
    // still counts as given and leaves the shop with nothing to sell.
    if (shopItems) shop->soulShopItems = *shopItems;
}

}  // namespace testing_support
