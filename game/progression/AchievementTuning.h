#pragma once
// The statistics the game tracks and the achievements over them, from assets/Tuning:
//
//   Statistics.json    {"tracked": ["merges", "gold", ...]}
//   Achievements.json  {"achievements": [{"id": "merges", "format": "ach_merges", "statID": "merges",
//                        "tiers": [{"requirement": 100, "reward": 5}, ...]}, ...]}
//
// Each file is refused as a whole when any entry is wrong, with every problem logged: a
// refused statistics list tracks nothing (stored values stay untouched), a refused achievement
// table shows none, rather than paying for guessed tiers.

#include <string>
#include <vector>

#include "game/progression/Achievement.h"

class TuningFile;

struct AchievementTuning {
    std::vector<std::string> trackedStats;
    std::vector<Achievement> achievements;

    static AchievementTuning Load();
    // Empty, with the problems kept in the file, when refused.
    static std::vector<std::string> ReadTrackedStats(TuningFile& file);
    static std::vector<Achievement> ReadAchievements(TuningFile& file);
};
