// The board's screens opened from its tiles: the slot menu and the delete confirmation.
#include "engine/core/Log.h"
#include "game/board/CenterToObject.h"
#include "game/board/DeleteItemScreen.h"
#include "game/board/MergeManager.h"
#include "game/board/SlotMenu.h"

void MergeManager::SelectSlot(int index) {
    if (spawner.Timer().Paused()) return;
    if (!slotMenu || !GetSlot(index)) {
        engine::Log::Warning("No slot menu for slot " + std::to_string(index));
        return;
    }
    slotMenu->Open(index);
}

void MergeManager::DeleteItem(CenterToObject* slot) {
    if (deleteScreen && slot) deleteScreen->Open(slot, false);
}
