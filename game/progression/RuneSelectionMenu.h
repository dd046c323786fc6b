#pragma once
// The rune screen: a cell per rune kind with the count held, a pop-up per kind with its
// details and crafting, and "craft all". Opened from the HUD it only browses; opened from a
// slot's rune socket it also equips the chosen rune there, or empties the socket.

#include <vector>

#include "engine/core/Event.h"
#include "game/board/RuneEffect.h"
#include "game/board/visuals/Tier.h"
#include "game/screens/UIScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class CenterToObject;
class RuneManager;
class RuneSlot;
class SlotMenu;

class RuneSelectionMenu : public UIScreen {
    VORN_CLASS(RuneSelectionMenu, UIScreen)

public:
    // Browsing.
    void Open() override;
    // Equipping socket `index` of `slot`.
    void Open(CenterToObject& slot, int index);
    void Setup();
    void Refresh();
    void SelectRune(RuneEffect effect, Tier tier);
    void RefreshPopup();
    void Craft();
    void CraftCommon();
    void CraftAll();
    void Assign();
    void EquipNone();
    void ClosePopup();
    void AddRune(RuneEffect effect, Tier tier);

    bool FromSlot() const { return fromSlot; }
    RuneEffect SelectedEffect() const { return selectedEffect; }
    Tier SelectedTier() const { return selectedTier; }

    std::vector<RuneSlot*> runeSlots;
    engine::GameObject* gemIcon = nullptr;
    UIScreen* popup = nullptr;
    UIScreen* craftPopup = nullptr;
    RuneSlot* popupDisplay = nullptr;
    RuneSlot* costDisplay = nullptr;
    engine::Text* popupNameText = nullptr;
    engine::Text* popupDescText = nullptr;
    engine::Text* popupCostText = nullptr;
    engine::Text* popupCountText = nullptr;
    engine::Button* popupCraftButton = nullptr;
    engine::Button* popupAssignButton = nullptr;
    engine::Button* noneButton = nullptr;
    engine::Button* moreButton = nullptr;
    engine::Button* craftAll = nullptr;
    SlotMenu* slotMenu = nullptr;
    // After a socket changed: the board stores its runes.
    engine::Event<> onSocketChanged;

private:
    void SetEquipMode(bool equipping);
    // The socket changed: close, show the slot menu again and have the board store its runes.
    void SocketChanged();

    CenterToObject* currentSelection = nullptr;
    int currentSlot = 0;
    bool fromSlot = false;
    RuneEffect selectedEffect = RuneEffect::Earnings;
    Tier selectedTier = Tier::Common;
    bool setup = false;
};
