#pragma once
// The prestige screens of the game scene: the prestige screen with its confirmation, overlay
// and particles, the soul-gem shop with one row per upgrade, and the HUD button that opens the
// prestige screen. Build them before the board: the shop gives the board its offline values
// at start, and the board's first offline return needs them.

#include <vector>

#include "game/progression/SoulShopItem.h"

namespace engine {
class GameObject;
}
class SoulGemMenu;
class SoulGemShop;

class SoulGemScreens {
public:
    SoulGemScreens() = delete;

    struct Built {
        SoulGemMenu* menu = nullptr;
        SoulGemShop* shop = nullptr;
    };

    // With the items of the tuning data; a refused table leaves the shop without items (logged).
    static Built Build(engine::GameObject& canvas);
    static Built Build(engine::GameObject& canvas, std::vector<SoulShopItem> items);
};
