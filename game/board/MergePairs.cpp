/*
 * Scans the slots' levels from the front, searching ahead for a partner only when a slot could
 * beat the best pair so far, and works out the merged level and the gem roll without keeping any
 * state.
 */
#include "game/board/MergePairs.h"

#include <algorithm>

std::optional<MergePair> MergePairs::Find(std::span<const int> levels, int lastLevel) {
    std::optional<MergePair> best;
    int bestLevel = NotCandidate;
    const auto isCandidate = [&](int level) { return level > NotCandidate && level < lastLevel; };
    for (std::size_t first = 0; first < levels.size(); ++first) {
        const int level = levels[first];
        // The first slot of a level is met first, so a level already paired cannot do better.
        if (!isCandidate(level) || level <= bestLevel) continue;
        const auto second = std::find(levels.begin() + static_cast<std::ptrdiff_t>(first) + 1, levels.end(), level);
        if (second == levels.end()) continue;
        bestLevel = level;
        // With levels 3, 5, 3, 5 and a last level of 9, slots 0 and 2 pair first, then slots 1 and
        // 3 replace them.
        best = MergePair{static_cast<int>(second - levels.begin()), static_cast<int>(first)};
    }
    return best;
}

int MergePairs::MergedLevel(int level, int mergeBoost, int lastLevel) {
    return std::min(lastLevel, level + 1 + mergeBoost);
}

bool MergePairs::RollsGem(engine::RandomSource random, float chance, bool isAuto) {
    return random.ValueBelowOne() < chance && (!isAuto || random.ValueBelowOne() < 2 * chance);
}
