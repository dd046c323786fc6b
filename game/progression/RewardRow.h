#pragma once
// One row of the lucky-box reveal and its cells.

#include <vector>

namespace engine {
class GameObject;
}
class RewardSlot;

struct RewardRow {
    engine::GameObject* rowObject = nullptr;
    std::vector<RewardSlot*> rewardSlots;
};
