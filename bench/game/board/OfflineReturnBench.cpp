// The board's catch-up on a return to an empty board after a minute, a day and a year away:
// without automatic merging, and with the soul-gem shop's automatic merging covering all of the
// time away (SetAutoMergeTime set high), with no gem chance and with one (every offline merge
// then draws its gem roll). The goal is at most 20 ms each, flat in time away.
//
// The return as the player sees it, after a minute, an hour, a day and a year in the background
// with a full board and automatic merging: coming back (the catch-up of every shop's return),
// then the frames that follow until the away screen is open and a few after it, the clock moving
// with each. The goal is at most 5 ms for the whole return, whatever the time away.

#include <benchmark/benchmark.h>

#include "bench/game/board/GameSceneBench.h"
#include "engine/loop/Application.h"
#include "engine/time/Clock.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/TimeSinceAwayHandler.h"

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

constexpr int kFramesAfterReturn = 10;

void FillBoard(MergeManager& board) {
    for (std::size_t i = 0; i < board.allSlots.size(); ++i)
        board.allSlots[i]->SetupAtIndex(static_cast<int>(i % 4), false);
}

void PlayFrames(engine::FakeClock& clock, int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(engine::TimeSpan::FromSeconds(gamescenebench::GameSceneRun::Frame));
        gamescenebench::GameSceneRun::Frames(1);
    }
}

void BM_ReturnAsThePlayerSeesIt(benchmark::State& state) {
    const double awaySeconds = static_cast<double>(state.range(0));
    gamescenebench::GameSceneRun run;
    MergeManager& board = *MergeManager::Instance();
    board.SetAutoMergeTime(1e9f);
    bool awayScreenOpened = false;
    for (auto _ : state) {
        state.PauseTiming();
        if (TimeSinceAwayHandler* awayScreen = TimeSinceAwayHandler::Instance()) awayScreen->Collect();
        PlayFrames(*run.clock, kFramesAfterReturn);
        FillBoard(board);
        engine::Application::GoToBackground();
        run.clock->Advance(engine::TimeSpan::FromSeconds(awaySeconds));
        state.ResumeTiming();
        engine::Application::ComeBack();
        PlayFrames(*run.clock, kFramesAfterReturn);
        state.PauseTiming();
        const TimeSinceAwayHandler* awayScreen = TimeSinceAwayHandler::Instance();
        awayScreenOpened = awayScreen && awayScreen->IsOpening();
        state.ResumeTiming();
    }
    state.counters["away_s"] = awaySeconds;
    state.counters["away_screen_open"] = awayScreenOpened ? 1 : 0;
    state.counters["highest_item"] = board.HighestReached();
}

BENCHMARK(BM_ReturnAsThePlayerSeesIt)
    ->ArgNames({"away_s"})
    ->Args({60})
    ->Args({3'600})
    ->Args({86'400})
    ->Args({31'536'000})
    ->Unit(benchmark::kMillisecond);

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
