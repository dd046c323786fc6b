#pragma once
// What one level of each gold upgrade gives the forge: a tenth of a second off the spawn time
// per speed level, a quarter of a percent of gem or double chance per level, a tenth of a percent
// of a one-level-higher spawn per level boost.

class ForgeCurves {
public:
    ForgeCurves() = delete;

    static float SpawnSeconds(float maxSpawnTime, int speedLevel);
    static float GemMergeChance(int level);
    static float DoubleSpawnChance(int level);
    static float LevelBoostChance(int level);
};
