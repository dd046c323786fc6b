// Moving runes between the inventory and a tile's sockets.
#include "game/board/CenterToObject.h"
#include "game/progression/RuneManager.h"

namespace {

// The socket's rune goes back to the inventory and leaves the socket; false for an empty one.
bool TakeBack(RuneManager& runes, CenterToObject& slot, int index) {
    const std::optional<Rune> old = slot.GetRune(index);
    if (!old) return false;
    runes.AddRune(old->runeEffect, old->runeTier);
    slot.RemoveRune(index);
    return true;
}

}  // namespace

void RuneManager::EquipRune(CenterToObject& slot, RuneEffect effect, Tier tier, int index) {
    if (index >= 0 && index < CenterToObject::SocketCount && GetCount(effect, tier) > 0) {
        TakeBack(*this, slot, index);
        --inventoryMatrix[static_cast<std::size_t>(effect)][static_cast<std::size_t>(tier)];
        slot.SetRune(index, Rune(effect, tier));
        slot.RefreshRunes();
    }
    Save();
}

void RuneManager::RemoveRune(CenterToObject& slot, int index) {
    if (!TakeBack(*this, slot, index)) return;
    slot.RefreshRunes();
    Save();
}
