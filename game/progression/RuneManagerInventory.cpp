// The rune inventory: counts by effect and tier, stored through the save bridge.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/board/BoardRecords.h"
#include "game/progression/RuneManager.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"

namespace {

// Save, Load and the key table share this constant; under another key, inventories already stored
// would no longer be found.
constexpr std::string_view kInventoryKey = "runeInv";

constexpr StoredKey<RuneManager> RuneManagerKeys[] = {
    {"saveRuneInventory", &RuneManager::saveRuneInventory, "RuneManagerInventory", kInventoryKey},
};

Vorn::Save::SaveValueString* KeptInventory(const RuneManager& runes) {
    return StoredValue<Vorn::Save::SaveValueString>(runes, RuneManagerKeys, kInventoryKey);
}

// The count of (effect, tier), or null outside the enumerations.
template <class Matrix>
auto CountOf(Matrix& matrix, int effect, int tier) -> decltype(&matrix[0][0]) {
    // Both indices arrive as plain ints, so stored numbers can be tested here before anything is
    // indexed. The return type follows the matrix: a const one gives a pointer to const, which
    // lets GetCount and AddRune share the check.
    if (effect < 0 || effect >= static_cast<int>(matrix.size())) return nullptr;
    if (tier < 0 || tier >= static_cast<int>(matrix[0].size())) return nullptr;
    return &matrix[static_cast<std::size_t>(effect)][static_cast<std::size_t>(tier)];
}

}  // namespace

void RuneManager::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<RuneManager>("RuneManager"), RuneManagerKeys);
}

void RuneManager::Start() { Load(); }

int RuneManager::GetCount(RuneEffect effect, Tier tier) const {
    const int* count = CountOf(inventoryMatrix, static_cast<int>(effect), static_cast<int>(tier));
    return count ? *count : 0;
}

void RuneManager::AddRune(RuneEffect effect, Tier tier) {
    // An effect or tier outside the lists is dropped silently, matching GetCount, which reports 0
    // for it.
    if (int* count = CountOf(inventoryMatrix, static_cast<int>(effect), static_cast<int>(tier))) ++*count;
}

void RuneManager::Save() { SaveManager::SetString(kInventoryKey, GetInventoryText(), KeptInventory(*this)); }

void RuneManager::Load() { LoadInventoryText(SaveManager::GetString(kInventoryKey, "", KeptInventory(*this))); }

// Writes the enumerators' positions, not their names, so renumbering effects or tiers would give
// stored runes another meaning. Walking effect by effect and tier by tier makes equal inventories
// give equal text; with no runes it is empty.
std::string RuneManager::GetInventoryText() const {
    std::string text;
    for (std::size_t effect = 0; effect < inventoryMatrix.size(); ++effect)
        for (std::size_t tier = 0; tier < inventoryMatrix[effect].size(); ++tier) {
            const int count = inventoryMatrix[effect][tier];
            if (count <= 0) continue;
            // The separator goes in front of each entry but the first, so the text never ends in
            // "#".
            if (!text.empty()) text += '#';
            text += std::to_string(effect) + "~" + std::to_string(tier) + "~" + std::to_string(count);
        }
    return text;
}

void RuneManager::LoadInventoryText(std::string_view text) {
    // Cleared first, because the text lists only counts above 0: a pair it does not mention must
    // end up at 0, not keep its earlier count.
    inventoryMatrix = {};
    if (text.empty()) return;
    for (std::string_view entry : BoardRecords::Split(text, '#')) {
        const std::vector<std::string_view> parts = BoardRecords::Split(entry, '~');
        // Fewer than three fields leave all three values unset, and so the entry is skipped below;
        // fields after the third are ignored.
        const auto effect = parts.size() >= 3 ? BoardRecords::ParseInt(parts[0]) : std::nullopt;
        const auto tier = parts.size() >= 3 ? BoardRecords::ParseInt(parts[1]) : std::nullopt;
        const auto count = parts.size() >= 3 ? BoardRecords::ParseInt(parts[2]) : std::nullopt;
        // The count is assigned, not added, so the last entry for a pair wins: "0~0~3#0~0~5"
        // leaves 5.
        int* slot = effect && tier && count ? CountOf(inventoryMatrix, *effect, *tier) : nullptr;
        if (!slot) {
            engine::Log::Warning("RuneManager: skipped the inventory entry \"" + std::string(entry) + "\"");
            continue;
        }
        if (*count < 0)
            engine::Log::Warning("RuneManager: the inventory entry \"" + std::string(entry) +
                                 "\" holds a negative count; read as 0");
        *slot = std::max(*count, 0);
    }
}
