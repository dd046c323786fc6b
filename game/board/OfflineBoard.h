#pragma once
// The board's catch-up for time away, worked out on item levels alone: the forge's share of
// the items it would have made, and instant merges while the automatic merging of the soul-gem
// shop covers the time. The tiles take the result once, and the board keeps an index of its
// empty slots and of the slots of each level, so each item made or merged on the way costs the
// same on a board of any size: a long absence costs no more than filling the board for good.
//
//   OfflineBoard board(slots, rules);
//   int cycles = board.Run(counts.spawns, counts.merges);

#include <vector>

#include "engine/random/Random.h"
#include "game/board/BitRow.h"

struct OfflineCounts {
    int spawns = 0;
    int merges = 0;
};

class OfflineBoard {
public:
    // Counts of any length of absence stay within this, and never below zero.
    static constexpr int MaxCount = 1'000'000'000;
    static constexpr int MaxCycles = 50'000;

    struct Slot {
        int level = -1;        // the item's level; below 0 when empty
        bool blocked = false;  // neither empty nor free to merge (merging, a gift, dragged)
        bool locked = false;   // the player locked it: its items never merge
    };
    struct Rules {
        int forgeLevel = 0;  // the level of a new item
        int lastLevel = 0;
        int mergeBoost = 0;
        float higherChance = 0;  // chance that a new item is one level higher
        float gemChance = 0;     // an offline merge wins no gem, but draws the roll as every merge
    };

    static OfflineCounts Counts(double awaySeconds, float spawnTime, float offlineSpawnRate, float minutesToAutoMerge,
                                bool mergeOffline);

    OfflineBoard(std::vector<Slot> slots, Rules rules);

    // The cycles of spawning and merging; returns the number of cycles counted. Its random draws
    // are those of the board's own spawns and silent merges, in their order, all used by its end.
    int Run(int spawns, int merges);
    // One new item in the first empty slot. The higher-item roll is used even when none is empty.
    bool TryAddItem();
    // One instant merge of the pair the board would choose, with its gem roll.
    bool MergeOnce();

    const std::vector<Slot>& Slots() const { return slots; }
    int ItemsAdded() const { return itemsAdded; }
    int MergesDone() const { return mergesDone; }
    // The highest level a merge made; below 0 when none happened.
    int HighestMerged() const { return highestMerged; }

private:
    struct Level {
        BitRow slots;
        int count = 0;
    };

    bool IsCandidate(const Slot& slot) const;
    bool RollCanRaiseALevel() const;
    bool GemRollCanDrawTwice() const;
    bool RollsHigher();
    void DrawGemRoll();
    bool AddItem();
    bool MergeHighestPair();
    void UseOwedRolls();
    void Index(int slot, int level);
    void Unindex(int slot, int level);

    std::vector<Slot> slots;
    Rules rules;
    engine::RandomSource random = engine::Random::Source();
    BitRow emptySlots;
    // Only the levels that may still merge (below the last one) are indexed.
    std::vector<Level> levels;
    BitRow pairLevels;
    // Draws whose number and outcome are fixed (a roll that cannot raise an item, the one draw
    // of a gem chance of 0) are only counted, and used up in one go before the next draw that
    // matters, so the sequence stays the board's.
    long long rollsOwed = 0;
    int itemsAdded = 0;
    int mergesDone = 0;
    int highestMerged = -1;
};
