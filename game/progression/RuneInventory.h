#pragma once
// The runes the player holds, a count for every effect and tier, and their stored text: one
// "effect~tier~count" entry per held kind, joined by "#", effects and then tiers ascending
// ("0~0~3#2~1~1" is three Common Earnings runes and one Uncommon Fortune rune). An inventory
// without runes is the empty text.

#include <array>
#include <string>
#include <string_view>

#include "game/board/Tier.h"
#include "game/progression/RuneEffect.h"

class RuneInventory {
public:
    static constexpr std::size_t EffectCount = RuneEffectNames.size();
    static constexpr std::size_t TierCount = TierNames.size();

    int GetCount(RuneEffect effect, Tier tier) const;
    void Add(RuneEffect effect, Tier tier, int count = 1);

    std::string ToText() const;
    // Entries that are not three whole numbers, or name no effect or tier, are skipped (logged).
    static RuneInventory FromText(std::string_view text);

    bool operator==(const RuneInventory&) const = default;

private:
    static bool Known(int effect, int tier);

    std::array<std::array<int, TierCount>, EffectCount> counts{};
};
