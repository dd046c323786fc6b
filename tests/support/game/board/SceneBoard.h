#pragma once
// The scene's board for tests that run the whole game, where none of its narrow faces offers
// what a test needs: its forge timer, its shop switch, the stored keys it reads, and its parts.
// Only this helper's source includes the board's header, so a test built on it does not
// rebuild when that header changes.

#include <string>
#include <string_view>

#include "game/board/PopoffStyle.h"

namespace engine {
class DateTime;
class GameObject;
}  // namespace engine
class CenterToObject;
class MergeManager;
class NewItemDisplay;
struct ForgeShop;

namespace testing_support {

class SceneBoard {
public:
    SceneBoard() = delete;

    // The scene's board.
    static MergeManager& Get();
    // A board on an object of its own, with no shops or tiles.
    static MergeManager& AddBare(const std::string& objectName);

    // ---- The forge
    static void PauseForge(bool paused);
    // One item from the forge, with the forge's chances; false when the board is full.
    static bool TryAddItem();
    static float SpawnTime();
    // How far the forge's timer has run towards the next item.
    static float TimerTime();
    // The forge's countdown bar.
    static engine::GameObject& Countdown();

    // ---- Shops and tiles
    // The board text of the slots shown.
    static std::string Text();
    // Selects the shop at once, without the fade.
    static void SelectShop(int index);
    // The shop's tuning, which the board reads anew for every tile it sets up.
    static ForgeShop& EditShop(int index);
    static void DeleteItem(CenterToObject& tile);
    // Every tile shows its runes again, as the options say.
    static void RefreshRunes();
    // The quick merge button's press.
    static void QuickMerge();
    // The gold per second of the tiles' items, without their multipliers.
    static double ItemsGoldPerSecond();
    // The return to the shop left at `timeLeft`.
    static void ReturnToShop(const engine::DateTime& timeLeft);
    static void SetGoldFromOtherShops(double goldPerSecond);
    static void SetGoldFromOtherShops(MergeManager& board, double goldPerSecond);
    static int HighestThisRound();

    // ---- What the upgrades and boosts leave on the board
    // The longest absence that earns, in hours.
    static int OfflineMaxHours();
    static float MinutesToAutoMerge();
    static float OfflineMultiplier();
    static float OfflineSpawnRate();
    static int MergeBoost();

    // ---- Looks
    static void SetUseOldShader(bool value);
    static void SetPowerSaver(bool value);
    // The style alone, as the board holds it, without the option screen's text.
    static void SetPopoffStyle(PopoffStyle style);
    // The object the tiles' pop-offs sit under.
    static engine::GameObject& PopoffParent();
    // The new item's reveal.
    static NewItemDisplay& Reveal();

    // ---- Per-shop keys, stored through the save bridge into the save value the board reads
    // `key` is the shop id followed by "HighestThisRound".
    static void StoreHighestThisRound(std::string_view key, int level);
    // `key` is the shop id followed by "Runes".
    static void StoreShopRunes(std::string_view key, std::string_view runesText);
};

}  // namespace testing_support
