#pragma once
// The stored text forms of the board: board text ("3#-1#0#5"), slot levels ("0#2#1"),
// locked slots ("4,1"), runes text ("0=0|2##?5=#1|0#") and the date text ("2024:3:5:7:8:9").
// Parsing never throws: bad parts are skipped or replaced as each reader says, with a log line
// where the stored text cannot be what this program wrote.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

class BoardRecords {
public:
    BoardRecords() = delete;

    // ---- Board text: one entry per slot, -1 for no item.
    static std::string JoinBoard(const std::vector<int>& levels);
    // One entry per slot: the stored level (a part that is not an integer counts as 0), or
    // nothing when the slot has no part or is stored as empty (below 0).
    static std::vector<std::optional<int>> ParseBoard(std::string_view text, std::size_t slotCount);

    // ---- Slot levels and locked slots: unparsable parts are skipped.
    static std::string JoinSlotLevels(const std::vector<int>& levels);
    // One entry per slot that has a parsable part; other slots keep `fallback`.
    static std::vector<int> ParseSlotLevels(std::string_view text, std::size_t slotCount, int fallback = 0);
    static std::string JoinLockedSlots(const std::vector<int>& slots);
    // In stored order, duplicates dropped.
    static std::vector<int> ParseLockedSlots(std::string_view text);

    // ---- Runes text: records "slot=socket#socket#socket" joined by "?".
    struct RuneRecord {
        int slot = 0;
        std::string sockets;
    };
    // Slots whose sockets text is empty are not written.
    static std::string JoinRunes(const std::vector<RuneRecord>& records);
    // Records without "=", with a slot that is not an integer or not below `slotCount` are
    // skipped with a log line.
    static std::vector<RuneRecord> ParseRunes(std::string_view text, std::size_t slotCount);
    // The filled socket texts of every record, in order (records without sockets skipped).
    static std::vector<std::string> RuneTextsOf(std::string_view text);

    // ---- Date text
    static std::string SaveDateTime(const engine::DateTime& dateTime);
    // Empty text gives `defaultTime` silently; anything but six integer fields forming a valid
    // date gives it with the log line "Failed to load time!".
    static engine::DateTime GetDateTime(std::string_view text, const engine::DateTime& defaultTime);

    // ---- Shared pieces
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static std::optional<int> ParseInt(std::string_view text);
};
