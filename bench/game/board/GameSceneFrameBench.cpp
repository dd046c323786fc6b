// One frame of the shipped game scene with every slot holding an item and every manager of the
// scene present: the tiles' income, the forge, the routines and the wallet. The counters give
// the time of a frame and its share of a 60 fps frame; the goal is at most 1 %, and at most 80
// thousand instructions a steady frame (callgrind with --collect-atstart=no and
// --toggle-collect= and --dump-after='engine::FrameLoop::Step(float)' counts each frame).

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/game/board/GameSceneBench.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

void BM_GameSceneFrameWithAFullBoard(benchmark::State& state) {
    gamescenebench::GameSceneRun run;
    const std::vector<CenterToObject*>& tiles = BoardTiles::Find()->Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetupAtIndex(static_cast<int>(i % 8), false);
    gamescenebench::GameSceneRun::Frames(60);

    double seconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        gamescenebench::GameSceneRun::Frames(1);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++frames;
    }
    const double perFrame = seconds / static_cast<double>(frames);
    state.counters["frame_us"] = perFrame * 1e6;
    state.counters["share_of_60fps_pct"] = perFrame / FrameBudgetSeconds * 100;
    state.counters["slots"] = static_cast<double>(tiles.size());
}

BENCHMARK(BM_GameSceneFrameWithAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
