#pragma once
// The forge's clock and chances: the spawn time its speed level gives, the time run towards the
// next item (faster with the speed multiplier and the first empty slot's haste, stopped while
// paused), the player's taps that push it on, and the chances of a double, a one-level-higher
// and a gem-winning merge. It holds numbers only; the board does the spawning.
//
//   timer.Advance(dt);
//   if (timer.Due() && board.TryAddItem()) timer.Spend();

class ForgeTimer {
public:
    void SetupSpeed(float maxSpawnTime, int speedLevel);
    void SetupGemChance(int level);
    void SetupDoubleChance(int level);
    void SetupLevelBoostChance(int level);
    void SetSpeedMultiplier(float value);
    void SetSpawnRate(float rate) { spawnRate = rate; }
    void Pause(bool paused) { spawnPaused = paused; }

    // The level of the forge's items: its level raised by the boost, within the ladder.
    int ForgeIndex(int forgeLevel, int lastLevel) const;
    void SetLevelBoost(int boost) { levelBoost = boost; }

    // Counts the taps' cooldowns down; true while the burst of the last tap should stop.
    bool TickTaps(float deltaTime);
    // A tap moves the timer a fifteenth of the spawn time on; false while the last one cools.
    bool Tap();
    bool Due() const { return currentTime >= spawnTime; }
    // Runs the timer unless paused or due.
    void Advance(float deltaTime);
    // One spawn used up its time; the excess stays for the next.
    void Spend() { currentTime -= spawnTime; }

    bool Paused() const { return spawnPaused; }
    float SpawnTime() const { return spawnTime; }
    float CurrentTime() const { return currentTime; }
    // How far the timer has run, 0 to 1.
    float Progress() const { return currentTime / spawnTime; }
    float HigherChance() const { return spawnHigherChance; }
    float DoubleChance() const { return doubleSpawnChance; }
    float GemChance() const { return gemMergeChance; }

private:
    float spawnRate = 1, spawnTime = 5, currentTime = 0, speedMult = 1;
    float spawnHigherChance = 0, doubleSpawnChance = 0, gemMergeChance = 0;
    int levelBoost = 0;
    bool spawnPaused = false;
    float clickCooldown = 0, timeSinceTap = 2;
};
