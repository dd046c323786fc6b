#pragma once
// The statistics tracker and the achievements with their screen and row template, over the
// given tables; the game scene's BuildStatistics reads them from the tuning data.

struct AchievementTuning;

void BuildStatistics(const AchievementTuning& tuning);
