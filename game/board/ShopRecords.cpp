/*
 * Carries texts between the shop's read and write functions and the parsers and joiners of
 * BoardRecords. The board, slot levels and runes are read anew on each call, while the locked
 * slots are held in memory. LoadLockedSlots therefore has to run again after a change of shop,
 * before Lock or IsLocked is used.
 */
#include "game/board/ShopRecords.h"

#include <algorithm>

std::optional<std::vector<std::optional<int>>> ShopRecords::Board(std::size_t slotCount) const {
    const std::string text = read("");
    // Lets a caller tell a shop with no stored board from one whose slots are empty.
    if (text.empty()) return std::nullopt;
    return BoardRecords::ParseBoard(text, slotCount);
}

void ShopRecords::SaveBoard(const std::vector<int>& levels) { write("", BoardRecords::JoinBoard(levels)); }

std::vector<int> ShopRecords::SlotLevels(std::size_t slotCount) const {
    return BoardRecords::ParseSlotLevels(read("SlotLvls"), slotCount);
}

void ShopRecords::SaveSlotLevels(const std::vector<int>& levels) {
    write("SlotLvls", BoardRecords::JoinSlotLevels(levels));
}

std::vector<BoardRecords::RuneRecord> ShopRecords::Runes(std::size_t slotCount) const {
    return BoardRecords::ParseRunes(read("Runes"), slotCount);
}

void ShopRecords::SaveRunes(const std::vector<BoardRecords::RuneRecord>& records) {
    write("Runes", BoardRecords::JoinRunes(records));
}

void ShopRecords::LoadLockedSlots() { lockedSlots = BoardRecords::ParseLockedSlots(read("LockedSlots")); }

// Changes the list in memory; SaveLockedSlots stores it. Locking a locked slot adds no second
// entry, and unlocking a free one does nothing.
void ShopRecords::Lock(int index, bool locked) {
    const auto found = std::find(lockedSlots.begin(), lockedSlots.end(), index);
    if (locked && found == lockedSlots.end()) lockedSlots.push_back(index);
    if (!locked && found != lockedSlots.end()) lockedSlots.erase(found);
}

void ShopRecords::SaveLockedSlots() { write("LockedSlots", BoardRecords::JoinLockedSlots(lockedSlots)); }

bool ShopRecords::IsLocked(int index) const {
    return std::find(lockedSlots.begin(), lockedSlots.end(), index) != lockedSlots.end();
}
