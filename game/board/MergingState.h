#pragma once
// What the board keeps between merges: the appendix slots (an item below the forge's level that
// is the only one of its level, so it can never merge), the second the won gem stays over its
// tile, and the merge round that every animated merge keeps from its start.

#include <optional>
#include <vector>

class MergingState {
public:
    // Finds the appendix slots among the slots' levels (nothing for a slot without an active
    // item), in ascending order of their levels.
    void FindAppendix(const std::vector<std::optional<int>>& levels, int forgeLevel);
    const std::vector<int>& Appendix() const { return appendix; }
    bool IsAppendix(int index) const;

    void ShowGem() { gemTimer = 1; }
    // Runs the gem's second; true once it is over, while the gem fades.
    bool GemFading(float deltaTime);

    int Round() const { return round; }
    // Every animated merge of an earlier round ends without merging.
    void CancelMerges() { ++round; }

private:
    std::vector<int> appendix;
    float gemTimer = 0;
    int round = 0;
};
