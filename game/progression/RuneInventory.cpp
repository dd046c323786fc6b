/*
 * Counts runes in a table indexed by effect and tier and turns it into text and back. Known guards
 * the indices wherever they come from a caller or from stored text.
 */
#include "game/progression/RuneInventory.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/board/BoardRecords.h"

// Both enums are used as array indices, so a value below 0 or at the table's size must be stopped
// here.
bool RuneInventory::Known(int effect, int tier) {
    return effect >= 0 && effect < static_cast<int>(EffectCount) && tier >= 0 &&
           tier < static_cast<int>(TierCount);
}

int RuneInventory::GetCount(RuneEffect effect, Tier tier) const {
    const int e = static_cast<int>(effect), t = static_cast<int>(tier);
    return Known(e, t) ? counts[static_cast<std::size_t>(e)][static_cast<std::size_t>(t)] : 0;
}

// A kind outside the table is ignored without a message. The count is added as given, so a
// negative one takes runes away.
void RuneInventory::Add(RuneEffect effect, Tier tier, int count) {
    const int e = static_cast<int>(effect), t = static_cast<int>(tier);
    if (Known(e, t)) counts[static_cast<std::size_t>(e)][static_cast<std::size_t>(t)] += count;
}

std::string RuneInventory::ToText() const {
    std::string text;
    for (std::size_t e = 0; e < EffectCount; ++e) {
        for (std::size_t t = 0; t < TierCount; ++t) {
            // Kinds at 0 or below are left out; FromText starts from zeros, so a missing entry
            // reads back as 0.
            if (counts[e][t] <= 0) continue;
            if (!text.empty()) text += '#';
            text += std::to_string(e) + "~" + std::to_string(t) + "~" + std::to_string(counts[e][t]);
        }
    }
    return text;
}

RuneInventory RuneInventory::FromText(std::string_view text) {
    RuneInventory inventory;
    if (text.empty()) return inventory;
    for (std::string_view entry : BoardRecords::Split(text, '#')) {
        const std::vector<std::string_view> parts = BoardRecords::Split(entry, '~');
        // -1 marks a part that is missing or not a number, and the check below turns it away:
        // "2~1" leaves the count at -1 and the entry is skipped.
        int numbers[3] = {-1, -1, -1};
        for (std::size_t i = 0; i < 3 && i < parts.size(); ++i)
            numbers[i] = BoardRecords::ParseInt(parts[i]).value_or(-1);
        const auto [effect, tier, count] = numbers;
        if (count < 0 || !Known(effect, tier)) {
            engine::Log::Warning("[RuneManager] Skipped the inventory entry \"" + std::string(entry) + "\"");
            continue;
        }
        // Assigns rather than adds, so if a kind occurs twice the later entry counts:
        // "0~0~3#0~0~1" gives 1.
        inventory.counts[static_cast<std::size_t>(effect)][static_cast<std::size_t>(tier)] = count;
    }
    return inventory;
}
