#pragma once
// The forge upgrades and the gem store in the game scene: the upgrade controller beside the
// board controller, and under the canvas the upgrade screen with its two tabs (the five rows
// with the quick purchase, and the store's list), the store's pop-up and the button that opens
// the screen. The rows' numbers and the store's items come from Tuning/Upgrades.json and
// Tuning/GemStore.json; a refused table leaves the rows without descriptions or the store empty.

namespace engine {
class GameObject;
}

class UpgradeScreens {
public:
    UpgradeScreens() = delete;

    static void Build(engine::GameObject& boardObject, engine::GameObject& canvas);
};
