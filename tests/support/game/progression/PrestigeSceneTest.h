#pragma once
// The game scene as the prestige screens meet it: the game scene's own build over the small
// tuning of the game scene tests, its texts in English, on a frozen clock. The forge is paused after start, so only the
// test puts items on the board. Restart() starts the game again over the same data folder.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolders.h"
#include "engine/time/FakeClock.h"
#include "engine/ui/Button.h"
#include "framework/general/ObjectFinder.h"
#include "framework/save/SaveManager.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/RuneManager.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/SoulGemShop.h"
#include "game/progression/StatTracker.h"
#include "game/save/SaveManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/AudioManager.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/game/scene/GameSceneTest.h"

namespace testing_support {

// The gold since the last reset that gives exactly `soulGems` soul gems.
inline double GoldFor(double soulGems) { return 1e6 * std::pow(soulGems, 1 / 0.255) * (1 + 1e-9); }

class PrestigeSceneTest : public FrameworkTest {
protected:
    // The shop sells `items` when given, else the shipped ones.
    explicit PrestigeSceneTest(std::optional<std::vector<SoulShopItem>> items = std::nullopt)
        : shopItems(std::move(items)) {
        Boot();
    }

    // The player leaves (everything is written), and the game starts again over the same folder.
    // The returned runtime is current while it lives.
    std::unique_ptr<engine::Runtime> Restart() {
        GoToBackground();
        auto next = FreshRuntime();
        Boot();
        return next;
    }

    // The game stops right after the next autosave, without leaving first.
    std::unique_ptr<engine::Runtime> StopAfterAnAutosave() {
        Vorn::Save::SaveManager::SaveAll();
        SaveManager::Save();
        auto next = FreshRuntime();
        Boot();
        return next;
    }

    void PutItem(int slot, int level) { board->GetSlot(slot)->SetupAtIndex(level, false); }
    void PutRune(int slot, const Rune& rune) {
        board->GetSlot(slot)->SetRune(0, rune);
        board->SaveRunes();
    }
    int ItemsOnBoard() const {
        int count = 0;
        for (const CenterToObject* slot : board->allSlots) count += slot->IsActive() ? 1 : 0;
        return count;
    }
    // A button of the scene by its object's name (inactive ones too).
    static engine::Button* Control(std::string_view name) {
        for (engine::Button* button : ObjectFinder::FindAllObjectsOfType<engine::Button>())
            if (button->GetGameObject()->Name() == name) return button;
        return nullptr;
    }

    TemporaryFolder folder;
    engine::AudioSource* effects = nullptr;
    CurrencyController* wallet = nullptr;
    StatTracker* stats = nullptr;
    RuneManager* runes = nullptr;
    MergeManager* board = nullptr;
    SoulGemMenu* menu = nullptr;
    SoulGemShop* shop = nullptr;

private:
    void Boot() {
        engine::DataFolders::SetPersistent(folder.Path());
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        engine::FakeClock::Install({2024, 1, 1, 12, 0, 0});
        AddScene(GameScene::Name, [this](engine::Scene& scene) { Build(scene); });
        LoadNow(GameScene::Name);
        effects = AudioManager::Instance()->audioSource.Get();
        wallet = CurrencyController::Instance();
        stats = StatTracker::Instance();
        runes = RuneManager::Instance();
        board = MergeManager::Instance();
        board->PauseSpawn(true);
    }

    void Build(engine::Scene& scene) {
        GameScene::Build(scene, TestTuning());
        menu = ObjectFinder::FindObjectOfType<SoulGemMenu>();
        shop = ObjectFinder::FindObjectOfType<SoulGemShop>();
        if (shopItems) shop->soulShopItems = *shopItems;
    }

    std::optional<std::vector<SoulShopItem>> shopItems;
};

}  // namespace testing_support
