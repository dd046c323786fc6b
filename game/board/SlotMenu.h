#pragma once
// The slot menu: one tile's item, its last income and its runes; deleting the item, locking the
// tile and buying slot levels (a rune socket each) for gems. It shows the tile again once a
// second while open. The rune screen that fills a socket is reached through openRuneMenu, which
// its owner sets.

#include <array>
#include <functional>
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "game/board/Rune.h"
#include "game/board/TileRunes.h"
#include "game/screens/UIScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine
class CenterToObject;
class DeleteItemScreen;
class ItemLibrary;

class SlotMenu : public UIScreen {
    VORN_CLASS(SlotMenu, UIScreen)

public:
    static constexpr int MaxSlotLevel = 2;

    // One rune socket's cell: shown when the slot level reaches it.
    struct RuneCell {
        engine::GameObject* cell = nullptr;
        engine::Text* label = nullptr;  // the rune's name, empty for an empty socket
    };

    using UIScreen::Open;
    void Open(int slotIndex);
    void Open(CenterToObject* slot);
    void Refresh();
    void SetLocked(bool locked);
    void OpenLibrary();
    void OpenUpgradeMenu();
    // Gems for the next slot level: 100 x 5 ^ level (100 when no tile is selected).
    float GetUpgradeCost() const;
    static float UpgradeCostAt(int slotLevel);
    void UpgradeSlot();
    void DeleteItem();
    void SelectRune() { SelectRune(0); }
    void SelectRune(int slot);
    void UpdateEarnings();
    // The summed magnitude of each effect, described line by line (Earnings, Fortune, Haste).
    static std::string GetFullDescription(std::span<const Rune> runes);

    CenterToObject* SelectedSlot() const { return selectedSlot; }

    engine::Text* nameText = nullptr;
    engine::Text* runeText = nullptr;
    engine::Text* itemNumberText = nullptr;
    engine::Text* upgradeCostText = nullptr;
    engine::Text* earningText = nullptr;
    engine::GameObject* earning = nullptr;
    engine::GameObject* displayImage = nullptr;
    engine::Button* deleteButton = nullptr;
    engine::Button* upgradeButton = nullptr;
    engine::Button* upgradeOpen = nullptr;
    engine::GameObject* upgradeMax = nullptr;
    engine::GameObject* deleteNotification = nullptr;
    engine::GameObject* deleteNotice = nullptr;
    engine::GameObject* libraryButton = nullptr;
    std::array<RuneCell, TileRunes::SocketCount> runeSlots{};
    std::function<void(CenterToObject& slot, int socket)> openRuneMenu;
    DeleteItemScreen* deleteItemScreen = nullptr;
    UIScreen* upgradeScreen = nullptr;
    ItemLibrary* library = nullptr;
    engine::Toggle* slotLocked = nullptr;
    engine::Event<double> upgradeNotAffordable;

protected:
    void Update() override;

private:
    void ShowAppendixMarkers();
    void ShowRuneCells();
    void ShowItem();

    CenterToObject* selectedSlot = nullptr;
    int selectedSlotIndex = 0;
    float refreshIn = 0.5f;
};
