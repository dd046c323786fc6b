#pragma once
// The game scene as the prestige screens meet it: the wallet, the statistics (tracking
// "prestige"), the rune inventory, texts from the shipped sheet in English, the screen stack
// and sound, then the game scene's own build over three small shops of ten items. The forge is
// paused after start, so only the test puts items on the board. Restart() starts the game again
// over the same data folder.

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/loop/Application.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/FrameworkTest.h"
#include "framework/general/ObjectFinder.h"
#include "game/board/BoardTuning.h"
#include "game/board/CenterToObject.h"
#include "game/board/CurrencyController.h"
#include "game/board/MergeManager.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/TranslationSheet.h"
#include "game/progression/RuneManager.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/SoulGemShop.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameScene.h"
#include "game/screens/AudioManager.h"
#include "game/screens/UIManager.h"
#include "support/TemporaryFolder.h"

namespace prestigetest {

inline const char* const kShopIds[] = {"weaponDravo", "armourDravo", "hatDravo"};

inline BoardTuning SmallBoard() {
    BoardTuning tuning;
    tuning.slotCount = 8;
    tuning.maxSpawnTime = 5;
    ItemMeshes meshes;
    meshes.meshes = {std::make_shared<engine::Mesh>()};
    tuning.itemMeshes = {meshes};
    tuning.colourWrappers = {ItemColourWrapper{}};
    tuning.secondaryWrappers = {SecondaryColourWrapper{}};
    for (int i = 0; i < 3; ++i) {
        ForgeShop shop;
        shop.id = kShopIds[i];
        for (int level = 0; level < 10; ++level) shop.shopItems.push_back(ItemData{"Item " + std::to_string(level)});
        shop.shopReqToUnlock = i > 0 ? i - 1 : 0;
        shop.minUnlockReq = 0;
        tuning.shops.push_back(shop);
    }
    return tuning;
}

// The gold since the last reset that gives exactly `soulGems` soul gems.
inline double GoldFor(double soulGems) { return 1e6 * std::pow(soulGems, 1 / 0.255) * (1 + 1e-9); }

class PrestigeSceneTest : public testing_support::FrameworkTest {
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

    void PutItem(int slot, int level) { board->GetSlot(slot)->SetupAtIndex(level, false); }
    void PutRune(int slot, const Rune& rune) {
        board->GetSlot(slot)->SetRune(0, rune);
        board->SaveRunes();
    }
    // A button of the scene by its object's name (inactive ones too).
    static engine::Button* Control(std::string_view name) {
        for (engine::Button* button : ObjectFinder::FindAllObjectsOfType<engine::Button>())
            if (button->GetGameObject()->Name() == name) return button;
        return nullptr;
    }
    int ItemsOnBoard() const {
        int count = 0;
        for (int i = 0; i < 8; ++i) count += board->GetSlot(i)->IsActive() ? 1 : 0;
        return count;
    }

    testing_support::TemporaryFolder folder;
    CurrencyController* wallet = nullptr;
    StatTracker* stats = nullptr;
    RuneManager* runes = nullptr;
    engine::AudioSource* effects = nullptr;
    MergeManager* board = nullptr;
    SoulGemMenu* menu = nullptr;
    SoulGemShop* shop = nullptr;

private:
    std::optional<std::vector<SoulShopItem>> shopItems;

    void Boot() {
        engine::DataFolders::SetPersistent(folder.Path());
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        AddScene("Game", [this](engine::Scene& scene) { Build(scene); });
        LoadNow("Game");
        Step();  // the save bridge, made by the first start that needs it, starts one frame later
        board->PauseSpawn(true);
    }

    void Build(engine::Scene& scene) {
        wallet = engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
        stats = engine::GameObject::Create("Stats")->AddComponent<StatTracker>();
        stats->allIDs = {"prestige"};
        runes = engine::GameObject::Create("Runes")->AddComponent<RuneManager>();
        auto* texts = engine::GameObject::Create("Localisation")->AddComponent<LocalisationManager>();
        texts->SetupLanguages(*TranslationSheet::Read(TranslationSheet::ShippedPath()));
        BuildStack();
        GameScene::Build(scene, SmallBoard());
        board = ObjectFinder::FindObjectOfType<MergeManager>();
        menu = ObjectFinder::FindObjectOfType<SoulGemMenu>();
        shop = ObjectFinder::FindObjectOfType<SoulGemShop>();
        if (shopItems) shop->soulShopItems = *shopItems;
    }

    void BuildStack() {
        engine::GameObject* ui = engine::GameObject::Create("UI");
        auto* backing = engine::GameObject::Create("Backing", ui)->AddComponent<engine::Image>();
        backing->GetGameObject()->SetActive(false);
        ui->AddComponent<UIManager>()->panelBacking = backing;
        engine::GameObject* sound = engine::GameObject::Create("Audio");
        effects = sound->AddComponent<engine::AudioSource>();
        sound->AddComponent<AudioManager>()->audioSource = effects;
    }
};

}  // namespace prestigetest
