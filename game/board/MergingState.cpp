/*
 * Groups the slots by level to find items without a partner, and counts down a won gem's time on
 * show.
 */
#include "game/board/MergingState.h"

#include <algorithm>
#include <map>

void MergingState::FindAppendix(const std::vector<std::optional<int>>& levels, int forgeLevel) {
    appendix.clear();
    // The ordered map is what puts the appendix in ascending order of level.
    std::map<int, std::vector<int>> below;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i] && *levels[i] < forgeLevel) below[*levels[i]].push_back(static_cast<int>(i));
    for (const auto& [level, indices] : below)
        if (indices.size() == 1) appendix.push_back(indices.front());
}

bool MergingState::IsAppendix(int index) const {
    return std::find(appendix.begin(), appendix.end(), index) != appendix.end();
}

bool MergingState::GemFading(float deltaTime) {
    // The call that uses up the timer still returns false; the next one returns true.
    if (gemTimer <= 0) return true;
    gemTimer -= deltaTime;
    return false;
}
