// Painting one frame of the shipped game scene into its draw list, as the window does before it
// draws: every slot holding an item and the upgrade screen open on either tab (its five rows,
// or the gem store's list). The goal is at most 300 thousand instructions a frame; callgrind
// on this benchmark with --toggle-collect='app::PaintFrame()' counts them.

#include <benchmark/benchmark.h>

#include <vector>

#include "app/view/FramePainter.h"
#include "bench/game/board/GameSceneBench.h"
#include "game/board/BoardShops.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"
#include "game/progression/UpgradeController.h"
#include "game/screens/UIScreen.h"

namespace {

enum class Tab { Upgrades, GemStore };

void OpenUpgradeScreen(Tab tab) {
    auto& controller = *BoardShops::Find()->BoardObject()->GetComponent<UpgradeController>();
    controller.upgradeScreen->Open();
    controller.SetupScreen();
    if (tab == Tab::GemStore) controller.SelectEpic();
}

void BM_PaintFrame(benchmark::State& state) {
    gamescenebench::GameSceneRun run;
    const std::vector<CenterToObject*>& tiles = BoardTiles::Find()->Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetupAtIndex(static_cast<int>(i % 8), false);
    OpenUpgradeScreen(static_cast<Tab>(state.range(0)));
    gamescenebench::GameSceneRun::Frames(60);

    std::size_t shapes = 0;
    for (auto _ : state) {
        // Each painting follows a frame of play, as in the window.
        state.PauseTiming();
        gamescenebench::GameSceneRun::Frames(1);
        state.ResumeTiming();
        const app::DrawList list = app::PaintFrame();
        shapes = list.commands.size();
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["shapes"] = static_cast<double>(shapes);
}

BENCHMARK(BM_PaintFrame)->ArgName("gem_store")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
