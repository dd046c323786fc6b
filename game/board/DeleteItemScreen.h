#pragma once
// The confirmation before a tile's item is deleted. Deleting pays one second of the tile's new
// (ghost) income and lets the forge and the appendix markers see the free slot.

#include "game/screens/UIScreen.h"

namespace engine {
class Text;
}
class CenterToObject;
class SlotMenu;

class DeleteItemScreen : public UIScreen {
    VORN_CLASS(DeleteItemScreen, UIScreen)

public:
    using UIScreen::Open;
    void Open(CenterToObject* targetRef, bool fromMenu);
    void Delete();

    engine::Text* displayText = nullptr;
    SlotMenu* slotMenu = nullptr;

private:
    CenterToObject* target = nullptr;
    bool fromSlotMenu = false;
};
