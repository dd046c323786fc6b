// The board's catch-up on a return to an empty board after a minute, a day and a year away:
// without automatic merging, and with the soul-gem shop's automatic merging covering all of the
// time away (SetAutoMergeTime set high), with no gem chance and with one (every offline merge
// then draws its gem roll). The goal is at most 20 ms each, flat in time away.

#include <benchmark/benchmark.h>

#include "bench/game/board/GameSceneBench.h"
#include "engine/time/Clock.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"

namespace {

void BM_OfflineReturn(benchmark::State& state) {
    const double awaySeconds = static_cast<double>(state.range(0));
    const bool merging = state.range(1) != 0;
    gamescenebench::GameSceneRun run;
    MergeManager& board = *MergeManager::Instance();
    board.SetAutoMergeTime(merging ? 1e9f : 0);
    board.SetupGemChance(static_cast<int>(state.range(2)));
    for (auto _ : state) {
        state.PauseTiming();
        for (CenterToObject* slot : board.allSlots) slot->SetupEmpty();
        const engine::DateTime left = engine::Clock::ResistantNow() - engine::TimeSpan::FromSeconds(awaySeconds);
        state.ResumeTiming();
        board.HandleReturnToShop(left);
    }
    state.counters["away_s"] = awaySeconds;
    state.counters["highest_item"] = board.HighestReached();
}

BENCHMARK(BM_OfflineReturn)
    ->ArgNames({"away_s", "auto_merge", "gem_chance_level"})
    ->Args({60, 0, 0})
    ->Args({86'400, 0, 0})
    ->Args({31'536'000, 0, 0})
    ->Args({60, 1, 0})
    ->Args({86'400, 1, 0})
    ->Args({31'536'000, 1, 0})
    ->Args({315'360'000, 1, 0})
    ->Args({86'400, 1, 40})
    ->Args({31'536'000, 1, 40})
    ->Args({315'360'000, 1, 40})
    ->Unit(benchmark::kMillisecond);

}  // namespace
