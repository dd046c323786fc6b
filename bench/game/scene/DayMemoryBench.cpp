// A simulated day of the shipped game scene, headless: a full board, the clock moving with every
// frame, autosaves on disk. Frames are 0.1 s, so the day takes 864,000 frames. The counters give
// the resident memory after the first simulated hour and after 24; the goal is the 24-hour figure
// within 10 % of the one-hour figure.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/game/board/GameSceneBench.h"
#include "engine/loop/FrameLoop.h"
#include "engine/time/FakeClock.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"

namespace {

constexpr float kFrameSeconds = 0.1f;
constexpr int kFramesPerHour = static_cast<int>(3600 / kFrameSeconds);

// VmRSS of /proc/self/status, in MiB.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
    }
    return 0;
}

void PlayHour(engine::FakeClock& clock) {
    for (int frame = 0; frame < kFramesPerHour; ++frame) {
        clock.Advance(engine::TimeSpan::FromSeconds(kFrameSeconds));
        engine::FrameLoop::Step(kFrameSeconds);
    }
}

void BM_SimulatedDayResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        gamescenebench::GameSceneRun run;
        const std::vector<CenterToObject*>& tiles = BoardTiles::Find()->Tiles();
        for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetupAtIndex(static_cast<int>(i % 8), false);
        PlayHour(*run.clock);
        const double firstHour = ResidentMiB();
        for (int hour = 1; hour < 24; ++hour) PlayHour(*run.clock);
        const double day = ResidentMiB();
        state.counters["rss_1h_mib"] = firstHour;
        state.counters["rss_24h_mib"] = day;
        state.counters["growth_pct"] = (day - firstHour) / firstHour * 100;
    }
}

BENCHMARK(BM_SimulatedDayResidentMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
