// The board's stored text records as the save hands them back: the board, slot levels, locked
// slots, the runes text with each rune's text form, the rune inventory and the date text. The
// first byte picks the board's slot count, the rest is the text, read as every record. What
// reads is written, read again and must be the same.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/board/BoardRecords.h"
#include "game/board/Rune.h"
#include "game/progression/RuneManager.h"
#include "support/FuzzWorld.h"

namespace {

using fuzzing::Fail;

// Slots without an item are written as -1, as the board does.
std::vector<int> Levels(const std::vector<std::optional<int>>& slots) {
    std::vector<int> levels;
    for (const std::optional<int>& slot : slots) levels.push_back(slot.value_or(-1));
    return levels;
}

void CheckBoard(std::string_view text, std::size_t slotCount) {
    const auto slots = BoardRecords::ParseBoard(text, slotCount);
    const std::string written = BoardRecords::JoinBoard(Levels(slots));
    if (BoardRecords::ParseBoard(written, slotCount) != slots) Fail("The board text does not read back:", written);
}

void CheckSlotLevels(std::string_view text, std::size_t slotCount) {
    const std::vector<int> levels = BoardRecords::ParseSlotLevels(text, slotCount);
    const std::string written = BoardRecords::JoinSlotLevels(levels);
    if (BoardRecords::ParseSlotLevels(written, slotCount) != levels) Fail("The slot levels do not read back:", written);
}

void CheckLockedSlots(std::string_view text) {
    const std::vector<int> slots = BoardRecords::ParseLockedSlots(text);
    const std::string written = BoardRecords::JoinLockedSlots(slots);
    if (BoardRecords::ParseLockedSlots(written) != slots) Fail("The locked slots do not read back:", written);
}

bool SameRecords(const std::vector<BoardRecords::RuneRecord>& a, const std::vector<BoardRecords::RuneRecord>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.slot == y.slot && x.sockets == y.sockets; });
}

void CheckRunes(std::string_view text, std::size_t slotCount) {
    std::vector<BoardRecords::RuneRecord> records = BoardRecords::ParseRunes(text, slotCount);
    std::erase_if(records, [](const BoardRecords::RuneRecord& r) { return r.sockets.empty(); });  // not written
    const std::string written = BoardRecords::JoinRunes(records);
    if (!SameRecords(BoardRecords::ParseRunes(written, slotCount), records))
        Fail("The runes text does not read back:", written);
    for (const std::string& socket : BoardRecords::RuneTextsOf(text)) {
        const Rune rune(socket);
        if (Rune(rune.SaveRune()) != rune) Fail("A rune's text does not read back:", rune.SaveRune());
    }
}

void CheckRuneInventory(std::string_view text) {
    static RuneManager* inventory = new RuneManager();  // kept for the run, as the world
    inventory->LoadInventoryText(text);
    const std::string written = inventory->GetInventoryText();
    inventory->LoadInventoryText(written);
    if (inventory->GetInventoryText() != written) Fail("The rune inventory does not read back:", written);
}

// A date text is read when it is not empty and no failure was logged.
std::optional<engine::DateTime> ReadDate(std::string_view text) {
    fuzzing::FuzzWorld::Get().BeginInput();
    const engine::DateTime date = BoardRecords::GetDateTime(text, engine::DateTime());
    if (text.empty() || fuzzing::FuzzWorld::Get().Logged("Failed to load time!")) return std::nullopt;
    return date;
}

void CheckDate(std::string_view text) {
    const std::optional<engine::DateTime> date = ReadDate(text);
    if (!date) return;
    const std::string written = BoardRecords::SaveDateTime(*date);
    if (ReadDate(written) != date) Fail("The date text does not read back:", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorld::Get().BeginInput();
    if (size == 0) return 0;
    const std::size_t slotCount = data[0] % 64;
    const std::string_view text = fuzzing::AsText(data + 1, size - 1);
    CheckBoard(text, slotCount);
    CheckSlotLevels(text, slotCount);
    CheckLockedSlots(text);
    CheckRunes(text, slotCount);
    CheckRuneInventory(text);
    CheckDate(text);
    return 0;
}
