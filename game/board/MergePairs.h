#pragma once
// Which two tiles merge next. The board and its offline progress ask the same question of a
// list of levels in slot order, where a tile that may not merge (not active, dragged, locked)
// is NotCandidate.

#include <optional>
#include <span>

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
};
