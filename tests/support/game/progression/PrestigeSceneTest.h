#pragma once
// The game scene as the prestige screens meet it: the game scene's own build over the small
// tuning of the game scene tests, its texts in English, on a frozen clock. The forge is paused after start, so only the
// test puts items on the board. Restart() starts the game again over the same data folder.

#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/progression/SoulShopItem.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"

namespace engine {
class AudioSource;
class Button;
class Scene;
}  // namespace engine
class CurrencyController;
class Rune;
class RuneManager;
class ShopListing;
class SoulGemMenu;
class SoulGemShop;
class StatTracker;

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
    std::unique_ptr<engine::Runtime> Restart();
    // The game stops right after the next autosave, without leaving first.
    std::unique_ptr<engine::Runtime> StopAfterAnAutosave();

    // The board's shops as prestige resets them.
    ShopListing& Shops() const;
    void PutItem(int slot, int level) const;
    void PutRune(int slot, const Rune& rune) const;
    int ItemsOnBoard() const;
    // Whether a slot holds an item, and the item level the slot keeps.
    bool SlotFilled(int slot) const;
    int SlotLevel(int slot) const;
    // A button of the scene by its object's name (inactive ones too).
    static engine::Button* Control(std::string_view name);

    TemporaryFolder folder;
    engine::AudioSource* effects = nullptr;
    CurrencyController* wallet = nullptr;
    StatTracker* stats = nullptr;
    RuneManager* runes = nullptr;
    SoulGemMenu* menu = nullptr;
    SoulGemShop* shop = nullptr;

private:
    void Boot();
    void Build(engine::Scene& scene);

    std::optional<std::vector<SoulShopItem>> shopItems;
};

}  // namespace testing_support
