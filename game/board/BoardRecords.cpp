/*
 * Writes and reads the board's stored texts. The writers go through Join, and the readers cut the
 * text with Split and turn the number fields into integers with ParseInt, which reports failure as
 * an empty optional. Each reader then decides what a bad part means: a default, a skipped entry or
 * a logged warning. Nothing here touches the save itself; callers pass texts in and get values
 * back.
 */
#include "game/board/BoardRecords.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace {

template <class T, class Format>
std::string Join(const std::vector<T>& items, char separator, Format format) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Separators stand only between items, so one item has none and an empty list gives an
        // empty text.
        if (i > 0) text += separator;
        text += format(items[i]);
    }
    return text;
}

std::string IntText(int value) { return std::to_string(value); }

}  // namespace

// ---- Shared pieces

std::vector<std::string_view> BoardRecords::Split(std::string_view text, char separator) {
    // The parts are views into the text, which has to outlive them. There is always one part more
    // than there are separators: "4,,1" gives "4", "" and "1", and an empty text gives one empty
    // part. That is why several readers test for empty text before they split.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<int> BoardRecords::ParseInt(std::string_view text) {
    // Stored texts may carry surrounding blanks and a leading plus sign.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is compared to refuse
    // "12x". A number too large for int comes back as an error and is refused too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// ---- Board text

std::string BoardRecords::JoinBoard(const std::vector<int>& levels) { return Join(levels, '#', IntText); }

std::vector<std::optional<int>> BoardRecords::ParseBoard(std::string_view text, std::size_t slotCount) {
    // Slots start out as nothing, and parts beyond slotCount are ignored. "3#-1#0#5" on five slots
    // gives 3, nothing, 0, 5, nothing: level 0 is a real item, unlike an empty slot.
    std::vector<std::optional<int>> slots(slotCount);
    const std::vector<std::string_view> parts = Split(text, '#');
    for (std::size_t i = 0; i < slotCount && i < parts.size(); ++i) {
        const int level = ParseInt(parts[i]).value_or(0);
        if (level >= 0) slots[i] = level;
    }
    return slots;
}

// ---- Slot levels and locked slots

std::string BoardRecords::JoinSlotLevels(const std::vector<int>& levels) { return Join(levels, '#', IntText); }

std::vector<int> BoardRecords::ParseSlotLevels(std::string_view text, std::size_t slotCount, int fallback) {
    // Filled with the fallback first, so a bad part keeps its place and does not shift the later
    // ones: "0#x#1" on four slots with fallback 7 gives 0, 7, 1, 7.
    std::vector<int> levels(slotCount, fallback);
    if (text.empty()) return levels;
    const std::vector<std::string_view> parts = Split(text, '#');
    for (std::size_t i = 0; i < slotCount && i < parts.size(); ++i)
        if (auto level = ParseInt(parts[i])) levels[i] = *level;
    return levels;
}

std::string BoardRecords::JoinLockedSlots(const std::vector<int>& slots) { return Join(slots, ',', IntText); }

std::vector<int> BoardRecords::ParseLockedSlots(std::string_view text) {
    std::vector<int> slots;
    if (text.empty()) return slots;
    // "4,1,4" gives 4 and 1. No slot count is known here, so the numbers are not checked against
    // the board.
    for (std::string_view part : Split(text, ','))
        if (auto slot = ParseInt(part); slot && std::find(slots.begin(), slots.end(), *slot) == slots.end())
            slots.push_back(*slot);
    return slots;
}

// ---- Runes text

std::string BoardRecords::JoinRunes(const std::vector<RuneRecord>& records) {
    std::vector<RuneRecord> filled;
    std::copy_if(records.begin(), records.end(), std::back_inserter(filled),
                 [](const RuneRecord& r) { return !r.sockets.empty(); });
    return Join(filled, '?', [](const RuneRecord& r) { return std::to_string(r.slot) + "=" + r.sockets; });
}

std::vector<BoardRecords::RuneRecord> BoardRecords::ParseRunes(std::string_view text, std::size_t slotCount) {
    std::vector<RuneRecord> records;
    if (text.empty()) return records;
    for (std::string_view record : Split(text, '?')) {
        const std::vector<std::string_view> halves = Split(record, '=');
        // The size test also guards the use of halves[1] below, since a record without "=" splits
        // into one part.
        const std::optional<int> slot = halves.size() < 2 ? std::nullopt : ParseInt(halves[0]);
        // The order matters: the optional is tested before it is read, and negatives are refused
        // before the cast to an unsigned type. With four slots, "0=0|2##?5=#1|0#" keeps slot 0
        // with "0|2##" and skips slot 5.
        if (!slot || *slot < 0 || static_cast<std::size_t>(*slot) >= slotCount) {
            engine::Log::Warning("Skipped a runes record that names no slot of the board: \"" + std::string(record) +
                                 "\"");
            continue;
        }
        records.push_back({*slot, std::string(halves[1])});
    }
    return records;
}

std::vector<std::string> BoardRecords::RuneTextsOf(std::string_view text) {
    std::vector<std::string> runes;
    if (text.empty()) return runes;
    for (std::string_view record : Split(text, '?')) {
        // The slot half is not parsed, so runes count whatever slot their record names.
        // "0=0|2##?5=#1|0#" gives "0|2" and "1|0"; the empty sockets between the marks drop out.
        const std::vector<std::string_view> halves = Split(record, '=');
        if (halves.size() < 2 || halves[1].empty()) continue;
        for (std::string_view socket : Split(halves[1], '#'))
            if (!socket.empty()) runes.emplace_back(socket);
    }
    return runes;
}

// ---- Date text

std::string BoardRecords::SaveDateTime(const engine::DateTime& dateTime) {
    // Fields are written without padding, and anything finer than a second is left out.
    return Join(std::vector<int>{dateTime.Year(), dateTime.Month(), dateTime.Day(), dateTime.Hour(), dateTime.Minute(),
                                 dateTime.Second()},
                ':', IntText);
}

engine::DateTime BoardRecords::GetDateTime(std::string_view text, const engine::DateTime& defaultTime) {
    if (text.empty()) return defaultTime;
    const std::vector<std::string_view> fields = Split(text, ':');
    if (fields.size() == 6) {
        int parts[6] = {};
        bool allIntegers = true;
        // Stops at the first field that is no integer; the fields left at 0 are then never used.
        for (std::size_t i = 0; i < 6 && allIntegers; ++i) {
            const std::optional<int> value = ParseInt(fields[i]);
            allIntegers = value.has_value();
            parts[i] = value.value_or(0);
        }
        if (allIntegers)
            if (auto date = engine::DateTime::TryCreate(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]))
                return *date;
    }
    // Reached by a wrong field count, a bad field and an impossible date such as month 13 alike.
    engine::Log::Warning("Failed to load time!");
    return defaultTime;
}
