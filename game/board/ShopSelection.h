#pragma once
// One shop's row on the shops screen.

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

struct ShopSelection {
    engine::GameObject* lockedOverlay = nullptr;  // neither unlocked nor unlockable
    engine::GameObject* runeRecover = nullptr;    // optional: the shop keeps runes to recover
    engine::GameObject* highlight = nullptr;      // the row shown in detail
    engine::Button* selection = nullptr;
    engine::Text* name = nullptr;  // optional: the shop's name, shown by the screen
};
