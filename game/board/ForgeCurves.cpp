/*
 * Computes straight lines from an upgrade level: the spawn time falls from its maximum by a fixed
 * step per level, and the chances rise from 0.
 */
#include "game/board/ForgeCurves.h"

namespace {

constexpr float SecondsPerSpeedLevel = 0.1f;
constexpr float ChancePerLevel = 0.0025f;
constexpr float BoostChancePerLevel = 0.001f;

}  // namespace

// With a maximum of 5 seconds, level 10 gives 5 - 0.1 x 10 = 4 seconds.
float ForgeCurves::SpawnSeconds(float maxSpawnTime, int speedLevel) {
    return maxSpawnTime - SecondsPerSpeedLevel * static_cast<float>(speedLevel);
}

float ForgeCurves::GemMergeChance(int level) { return ChancePerLevel * static_cast<float>(level); }

float ForgeCurves::DoubleSpawnChance(int level) { return ChancePerLevel * static_cast<float>(level); }

float ForgeCurves::LevelBoostChance(int level) { return BoostChancePerLevel * static_cast<float>(level); }
