#pragma once
// What game tests read and set on the scene's board beyond its narrow faces: the forge's timer,
// a shop selected at once, the figures the upgrades and boosts leave on it. Only its source
// includes the board's own header, so a change there rebuilds no test that uses these.

#include <string>

#include "game/board/PopoffStyle.h"

namespace engine {
class GameObject;
}

namespace testing_support {

class BoardProbe {
public:
    // ---- The forge
    // The seconds between two of the forge's items.
    static float SpawnTime();
    // The forge makes no items until it is started again.
    static void PauseForge();

    // ---- Shops and items
    // Shows the shop at once, without the fade.
    static void SelectShop(int index);
    static int HighestThisRound();
    // The board text of the slots shown.
    static std::string BoardText();

    // ---- Income, offline progress and boosts
    static void SetGoldFromOtherShops(double goldPerSecond);
    // The longest absence that earns, in hours.
    static int OfflineMaxHours();
    static float MinutesToAutoMerge();
    static float OfflineMultiplier();
    static float OfflineSpawnRate();
    static int MergeBoost();

    // ---- Options and pop-offs
    static void SetPowerSaver(bool value);
    // The style alone, as the board holds it, without the option screen's text.
    static void SetPopoffStyle(PopoffStyle style);
    // The parent of the tiles' gold pop-offs.
    static engine::GameObject& PopoffParent();
};

}  // namespace testing_support
