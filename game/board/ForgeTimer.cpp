/*
 * Keeps the forge's time as plain numbers. Advance and Tap both push currentTime towards
 * spawnTime, and once Due holds, Advance adds nothing until Spend takes one spawn time off.
 */
#include "game/board/ForgeTimer.h"

#include <algorithm>

#include "game/board/ForgeCurves.h"

namespace {

constexpr float TapCooldown = 0.1f;
constexpr float TapsPerSpawn = 15;
constexpr float BurstSeconds = 1;
constexpr float TapSettledSeconds = 2;

}  // namespace

void ForgeTimer::SetupSpeed(float maxSpawnTime, int speedLevel) {
    spawnTime = ForgeCurves::SpawnSeconds(maxSpawnTime, speedLevel);
}
void ForgeTimer::SetupGemChance(int level) { gemMergeChance = ForgeCurves::GemMergeChance(level); }
void ForgeTimer::SetupDoubleChance(int level) { doubleSpawnChance = ForgeCurves::DoubleSpawnChance(level); }
void ForgeTimer::SetupLevelBoostChance(int level) { spawnHigherChance = ForgeCurves::LevelBoostChance(level); }

// Values below 1 count as 1, so the multiplier can't slow the forge.
void ForgeTimer::SetSpeedMultiplier(float value) { speedMult = std::max(value, 1.0f); }

int ForgeTimer::ForgeIndex(int forgeLevel, int lastLevel) const { return std::min(forgeLevel + levelBoost, lastLevel); }

bool ForgeTimer::TickTaps(float deltaTime) {
    if (clickCooldown > 0) clickCooldown -= deltaTime;
    // The result is false for the first second after a tap, true from then until the count reaches
    // 2 seconds, and false again afterwards. The count starts at 2, so nothing is reported before
    // the first tap.
    if (timeSinceTap >= TapSettledSeconds) return false;
    timeSinceTap += deltaTime;
    return timeSinceTap >= BurstSeconds;
}

bool ForgeTimer::Tap() {
    if (clickCooldown > 0) return false;
    // With a spawn time of 6 seconds a tap adds 0.4; the cap keeps taps from building up time
    // beyond one spawn.
    currentTime = std::min(spawnTime, currentTime + spawnTime / TapsPerSpawn);
    clickCooldown = TapCooldown;
    timeSinceTap = 0;
    return true;
}

void ForgeTimer::Advance(float deltaTime) {
    if (!Due() && !spawnPaused) currentTime += deltaTime * speedMult * spawnRate;
}
