#pragma once
// The rules of a merge, one for the board and its offline progress: which two tiles merge next,
// asked of a list of levels in slot order where a tile that may not merge (not active, dragged,
// locked) is NotCandidate; the level they make; and the gem roll.

#include <optional>
#include <span>

#include "engine/random/Random.h"

struct MergePair {
    int from = 0;
    int to = 0;
};

class MergePairs {
public:
    MergePairs() = delete;

    static constexpr int NotCandidate = -1;

    // The highest level below `lastLevel` that two candidates hold: `to` is its first slot in
    // slot order, `from` its second.
    static std::optional<MergePair> Find(std::span<const int> levels, int lastLevel);
    // Two items of `level` make this level.
    static int MergedLevel(int level, int mergeBoost, int lastLevel);
    // Every merge draws it, silent or not, so that later draws do not depend on whether a merge
    // was silent: one draw, and for an automatic merge a second when the first is below the
    // chance. A hand merge wins a gem with chance c, an automatic one with c x min(1, 2c).
    static bool RollsGem(engine::RandomSource random, float chance, bool isAuto);
};
