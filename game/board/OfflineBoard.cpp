#include "game/board/OfflineBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/random/Random.h"
#include "game/board/MergePairs.h"

namespace {

// Floors a count worked out in single precision, as the forge's timer is; a clock set far ahead
// or back, or a timer of no length, gives a bounded, non-negative count before any conversion.
int BoundedCount(float exact) {
    if (!(exact > 0)) return 0;
    return static_cast<int>(std::min(std::floor(exact), static_cast<float>(OfflineBoard::MaxCount)));
}

}  // namespace

OfflineCounts OfflineBoard::Counts(double awaySeconds, float spawnTime, float offlineSpawnRate,
                                   float minutesToAutoMerge, bool mergeOffline) {
    OfflineCounts counts;
    if (!(awaySeconds > 0)) return counts;
    const float away = static_cast<float>(awaySeconds);
    counts.spawns = BoundedCount(offlineSpawnRate * (away / spawnTime));
    if (mergeOffline) {
        const float mergeSeconds = std::min(minutesToAutoMerge * 60, away);
        counts.merges = BoundedCount(offlineSpawnRate * 0.75f * (mergeSeconds / spawnTime));
    }
    return counts;
}

OfflineBoard::OfflineBoard(std::vector<Slot> slots, Rules rules)
    : slots(std::move(slots)), candidateLevels(this->slots.size()), rules(rules) {}

int OfflineBoard::Run(int spawns, int merges) {
    int cycles = 0;
    while (spawns > 0 || merges > 0) {
        bool acted = false;
        while (TryAddItem()) {
            acted = true;
            if (--spawns <= 0) break;
        }
        if (merges <= 0) break;
        while (MergeOnce()) {
            acted = true;
            if (--merges <= 0) break;
        }
        if (!acted) break;
        if (++cycles > MaxCycles) break;
    }
    return cycles;
}

bool OfflineBoard::TryAddItem() {
    const bool oneHigher = engine::Random::Value() < rules.higherChance;
    const auto empty = std::find_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.level < 0 && !slot.blocked; });
    if (empty == slots.end()) return false;
    empty->level = oneHigher ? std::min(rules.forgeLevel + 1, rules.lastLevel) : rules.forgeLevel;
    ++itemsAdded;
    return true;
}

bool OfflineBoard::MergeOnce() {
    std::transform(slots.begin(), slots.end(), candidateLevels.begin(), [](const Slot& slot) {
        return slot.blocked || slot.locked || slot.level < 0 ? MergePairs::NotCandidate : slot.level;
    });
    const auto pair = MergePairs::Find(candidateLevels, rules.lastLevel);
    if (!pair) return false;
    Slot& to = slots[static_cast<std::size_t>(pair->to)];
    to.level = MergePairs::MergedLevel(to.level, rules.mergeBoost, rules.lastLevel);
    slots[static_cast<std::size_t>(pair->from)].level = -1;
    highestMerged = std::max(highestMerged, to.level);
    ++mergesDone;
    return true;
}
