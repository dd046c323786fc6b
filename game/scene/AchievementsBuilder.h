#pragma once
// The statistics tracker and the achievements with their screen and row template. Build it
// before the wallet and the board: they count statistics as they start.

struct AchievementTuning;

// Reads the tuning data (a refused file is logged and leaves its part empty).
void BuildAchievements();
void BuildAchievements(const AchievementTuning& tuning);
