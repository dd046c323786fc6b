#pragma once
// Achievements of the "reach" format, and the small statistics and achievement tables of the
// statistics scene.

#include <string>
#include <utility>
#include <vector>

#include "game/progression/Achievement.h"
#include "game/progression/AchievementTuning.h"

namespace testing_support {

inline Achievement MakeAchievement(std::string id, std::string statID, std::vector<double> requirements,
                                   std::vector<int> rewards) {
    Achievement achievement;
    achievement.id = std::move(id);
    achievement.format = "reach";
    achievement.statID = std::move(statID);
    achievement.tierRequirements = std::move(requirements);
    achievement.tierRewards = std::move(rewards);
    return achievement;
}

inline AchievementTuning SampleTuning() {
    return {{"merges", "gold", "gemsEarned"},
            {MakeAchievement("merges", "merges", {10, 100, 1000}, {5, 10, 20}),
             MakeAchievement("gold", "gold", {1e6, 1e9}, {1, 2})}};
}

}  // namespace testing_support
