// Offline board progress: the forge's share of the items it would have made while away.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/board/MergeManager.h"

void MergeManager::HandleReturnToShop(const engine::DateTime& timeLeft) {
    const double away =
        static_cast<double>((engine::Clock::ResistantNow() - timeLeft).Ticks()) / engine::TimeSpan::TicksPerSecond -
        timeNotFocussed;
    if (away <= 0 || spawnTime <= 0) return;
    int spawns = static_cast<int>(std::floor(offlineSpawnRate * static_cast<float>(away / spawnTime)));
    // Without offline merges the spawn phase runs once and no cycle completes.
    if (spawns > 0)
        while (TryAddItem() && --spawns > 0) {
        }
    engine::Log::Info("Cycles: 0");
    spawnRate = GetNextSpawnRate();
}

engine::Routine MergeManager::ReturnToGame(double totalSeconds, bool /*firstOpen*/) {
    co_await engine::NextFrame{};
    engine::Log::Info("Away for " + std::to_string(totalSeconds) + " seconds");
}

double MergeManager::GetEarnings(double seconds) const {
    return (GetGoldPerSecond() + goldFromOtherShops) * std::min(seconds, offlineMaxTime * 3600.0) *
           static_cast<double>(offlineMultiplier);
}

void MergeManager::IncreaseOfflineTime(int by) {
    offlineMaxTime += by;
    SetGlobalInt("offlineMax", offlineMaxTime);
    ShowOfflineTime();
}
