// Crafting: four runes of a tier make one of the next; a Common rune is bought with gems.
#include "game/board/wallet/GemManager.h"
#include "game/progression/RuneManager.h"

namespace {

// Both callers deal with Common first, since it would give -1, which is no tier.
Tier Below(Tier tier) { return static_cast<Tier>(static_cast<int>(tier) - 1); }

// "common" + the effect's name + "Rune", the gem sink of a Common rune ("commonHasteRune").
std::string CommonSink(RuneEffect effect) {
    // The name list is indexed unchecked, so the effect must be in range; CraftRune tests that
    // before calling.
    return "common" + std::string(RuneEffectNames[static_cast<std::size_t>(effect)]) + "Rune";
}

}  // namespace

bool RuneManager::GetCanCraft(RuneEffect effect, Tier tier) const {
    if (tier == Tier::Common) return GemManager::CurrentGems() >= CommonGemCost;
    return GetCount(effect, Below(tier)) >= CraftInputs;
}

bool RuneManager::CraftRune(RuneEffect effect, Tier tier, bool instantSave) {
    // The cast turns a negative value into a huge one, so one comparison rejects both ends before
    // the direct indexing below.
    if (static_cast<std::size_t>(effect) >= RuneEffectNames.size() ||
        static_cast<std::size_t>(tier) >= TierNames.size())
        return false;
    if (tier == Tier::Common) {
        if (!GemManager::SpendGems(CommonGemCost, CommonSink(effect), "Runes")) return false;
    } else {
        if (GetCount(effect, Below(tier)) < CraftInputs) return false;
        inventoryMatrix[static_cast<std::size_t>(effect)][static_cast<std::size_t>(Below(tier))] -= CraftInputs;
    }
    AddRune(effect, tier);
    if (instantSave) Save();
    return true;
}

void RuneManager::CraftAll() {
    // Tiers go upwards so that the runes made in one feed the next: 16 Common become 4 Uncommon,
    // then 1 Rare. Starting at 1 leaves out Common, so no gems are spent. Each craft takes four
    // runes for one, so the inner loop ends.
    for (std::size_t effect = 0; effect < RuneEffectNames.size(); ++effect)
        for (std::size_t tier = 1; tier < TierNames.size(); ++tier)
            while (CraftRune(static_cast<RuneEffect>(effect), static_cast<Tier>(tier), false)) {
            }
    Save();
}

// Leaves out Common as CraftAll does, so gems alone never make this true.
bool RuneManager::GetAnyCraftable() const {
    for (std::size_t effect = 0; effect < RuneEffectNames.size(); ++effect)
        for (std::size_t tier = 1; tier < TierNames.size(); ++tier)
            if (GetCanCraft(static_cast<RuneEffect>(effect), static_cast<Tier>(tier))) return true;
    return false;
}
