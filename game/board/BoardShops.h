#pragma once
// The shops' unlock state and their reset, as prestige and the damaged-save screen use them.
// The board implements it.

namespace engine {
class GameObject;
}

class BoardShops {
public:
    virtual bool GetShopUnlocked(int index) const = 0;
    // Locks every shop but the first and empties the boards; the later shops' runes go back to
    // the inventory unless `leaveRunes`.
    virtual void ResetShop(bool leaveRunes) = 0;
    // The object the board and its upgrades sit on.
    virtual engine::GameObject* BoardObject() const = 0;

    // The board of the current scene, null when there is none.
    static BoardShops* Find();

protected:
    ~BoardShops() = default;
};
