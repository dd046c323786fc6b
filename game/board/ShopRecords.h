#pragma once
// The current shop's records as the board stores them, each a text under its own suffix: the
// board's items, the slot levels, the runes, the locked slots and the leave stamp. It is fed the
// read and write of the current shop's texts, and keeps the locked slots between them.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/board/BoardRecords.h"

class ShopRecords {
public:
    using Read = std::function<std::string(std::string_view suffix)>;
    using Write = std::function<void(std::string_view suffix, std::string_view text)>;

    ShopRecords(Read read, Write write) : read(std::move(read)), write(std::move(write)) {}

    // ---- The board's items: one entry per slot, nothing for an empty one.
    // Nothing when the shop has no board text.
    std::optional<std::vector<std::optional<int>>> Board(std::size_t slotCount) const;
    void SaveBoard(const std::vector<int>& levels);

    // ---- Slot levels and runes
    std::vector<int> SlotLevels(std::size_t slotCount) const;
    void SaveSlotLevels(const std::vector<int>& levels);
    std::vector<BoardRecords::RuneRecord> Runes(std::size_t slotCount) const;
    void SaveRunes(const std::vector<BoardRecords::RuneRecord>& records);

    // ---- Locked slots, kept from the last load
    void LoadLockedSlots();
    void SaveLockedSlots();
    void Lock(int index, bool locked);
    bool IsLocked(int index) const;

    // ---- The leave stamp, a date text
    std::string LeaveStamp() const { return read("Left"); }
    void StampLeave(std::string_view dateText) { write("Left", dateText); }

private:
    Read read;
    Write write;
    std::vector<int> lockedSlots;
};
