/*
 * Turns time away into numbers of spawns and merges, then plays them out on slot levels. The
 * constructor sorts the slots into the empty ones and the candidates of each level, and Index and
 * Unindex keep a level's bits, its count and pairLevels in step, so a merge finds its pair without
 * scanning the board. AddItem and MergeHighestPair do the work for Run, TryAddItem and MergeOnce,
 * which each finish with UseOwedRolls so that the random sequence is up to date when they return.
 */
#include "game/board/OfflineBoard.h"

#include <algorithm>
#include <cmath>

#include "game/board/MergePairs.h"

namespace {

// Floors a count worked out in single precision, as the forge's timer is; a clock set far ahead
// or back, or a timer of no length, gives a bounded, non-negative count before any conversion.
int BoundedCount(float exact) {
    // Written as a negation so that NaN, as from 0 / 0, also gives 0.
    if (!(exact > 0)) return 0;
    return static_cast<int>(std::min(std::floor(exact), static_cast<float>(OfflineBoard::MaxCount)));
}

}  // namespace

OfflineCounts OfflineBoard::Counts(double awaySeconds, float spawnTime, float offlineSpawnRate,
                                   float minutesToAutoMerge, bool mergeOffline) {
    OfflineCounts counts;
    if (!(awaySeconds > 0)) return counts;
    const float away = static_cast<float>(awaySeconds);
    // One hour away with a spawn time of 5 and a rate of 0.5 gives 0.5 x 720 = 360 spawns; 10
    // minutes of merging then give 0.5 x 0.75 x 120 = 45 merges.
    counts.spawns = BoundedCount(offlineSpawnRate * (away / spawnTime));
    if (mergeOffline) {
        const float mergeSeconds = std::min(minutesToAutoMerge * 60, away);
        counts.merges = BoundedCount(offlineSpawnRate * 0.75f * (mergeSeconds / spawnTime));
    }
    return counts;
}

OfflineBoard::OfflineBoard(std::vector<Slot> slots, Rules rules) : slots(std::move(slots)), rules(rules) {
    // The parameter of the same name has been moved from, hence this->slots. An empty slot that is
    // blocked enters neither index.
    for (std::size_t i = 0; i < this->slots.size(); ++i) {
        const Slot& slot = this->slots[i];
        if (slot.level < 0 && !slot.blocked)
            emptySlots.Set(static_cast<int>(i));
        else if (IsCandidate(slot))
            Index(static_cast<int>(i), slot.level);
    }
}

int OfflineBoard::Run(int spawns, int merges) {
    int cycles = 0;
    while (spawns > 0 || merges > 0) {
        bool acted = false;
        while (AddItem()) {
            acted = true;
            if (--spawns <= 0) break;
        }
        // Spawning stopped because its count ran out or the board is full, and without merges no
        // slot will free up.
        if (merges <= 0) break;
        while (MergeHighestPair()) {
            acted = true;
            if (--merges <= 0) break;
        }
        // A full board without a pair can change no further, and the loop would never end.
        if (!acted) break;
        if (++cycles > MaxCycles) break;
    }
    UseOwedRolls();
    return cycles;
}

bool OfflineBoard::TryAddItem() {
    const bool added = AddItem();
    UseOwedRolls();
    return added;
}

bool OfflineBoard::AddItem() {
    const bool oneHigher = RollsHigher();
    const int empty = emptySlots.First();
    if (empty == BitRow::None) return false;
    Slot& slot = slots[static_cast<std::size_t>(empty)];
    slot.level = oneHigher ? std::min(rules.forgeLevel + 1, rules.lastLevel) : rules.forgeLevel;
    // A shop without items makes no item: the slot stays empty.
    if (slot.level >= 0) emptySlots.Reset(empty);
    // A locked slot can receive an item but is not indexed, so that item never merges.
    if (IsCandidate(slot)) Index(empty, slot.level);
    ++itemsAdded;
    return true;
}

bool OfflineBoard::MergeOnce() {
    const bool merged = MergeHighestPair();
    UseOwedRolls();
    return merged;
}

// The highest level that holds two mergeable items; its first slot takes the merged item.
bool OfflineBoard::MergeHighestPair() {
    const int level = pairLevels.Last();
    if (level == BitRow::None) return false;
    // Both slots are read before Unindex clears their bits. The reference must not be used after
    // Index below, which may resize levels.
    const BitRow& holders = levels[static_cast<std::size_t>(level)].slots;
    const int toIndex = holders.First();
    const int fromIndex = holders.NextAfter(toIndex);
    Unindex(toIndex, level);
    Unindex(fromIndex, level);
    slots[static_cast<std::size_t>(fromIndex)].level = -1;
    emptySlots.Set(fromIndex);
    Slot& to = slots[static_cast<std::size_t>(toIndex)];
    // With a boost of 1, two items of level 4 make level 6, unless the last level is lower.
    to.level = MergePairs::MergedLevel(level, rules.mergeBoost, rules.lastLevel);
    if (IsCandidate(to)) Index(toIndex, to.level);
    highestMerged = std::max(highestMerged, to.level);
    ++mergesDone;
    DrawGemRoll();
    return true;
}

bool OfflineBoard::RollCanRaiseALevel() const { return rules.higherChance > 0 && rules.forgeLevel < rules.lastLevel; }

// At a chance of 0 or below no first draw is below it, so no second one follows.
bool OfflineBoard::GemRollCanDrawTwice() const { return rules.gemChance > 0; }

bool OfflineBoard::RollsHigher() {
    if (!RollCanRaiseALevel()) {
        ++rollsOwed;
        return false;
    }
    UseOwedRolls();
    return random.ValueBelowOne() < rules.higherChance;
}

void OfflineBoard::DrawGemRoll() {
    if (!GemRollCanDrawTwice()) {
        ++rollsOwed;
        return;
    }
    UseOwedRolls();
    // Called for its draws alone. The first value decides whether a second is drawn, so this roll
    // cannot be owed as a fixed count.
    MergePairs::RollsGem(random, rules.gemChance, true);
}

void OfflineBoard::UseOwedRolls() {
    random.SkipValues(rollsOwed);
    rollsOwed = 0;
}

bool OfflineBoard::IsCandidate(const Slot& slot) const {
    return !slot.blocked && !slot.locked && slot.level >= 0 && slot.level < rules.lastLevel;
}

void OfflineBoard::Index(int slot, int level) {
    const auto at = static_cast<std::size_t>(level);
    if (at >= levels.size()) levels.resize(at + 1);
    levels[at].slots.Set(slot);
    // Only the step from one to two sets the bit; Unindex clears it on the step back to one.
    if (++levels[at].count == 2) pairLevels.Set(level);
}

void OfflineBoard::Unindex(int slot, int level) {
    Level& entry = levels[static_cast<std::size_t>(level)];
    entry.slots.Reset(slot);
    if (--entry.count == 1) pairLevels.Reset(level);
}
