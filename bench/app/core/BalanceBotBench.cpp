// The shipped tuning as a keen newcomer plays it: the bot's simulated time to each milestone,
// printed as a table, with the two targets as counters: the second shop within an hour and the
// first prestige within three hours of play (absences included). The targets hold for the player
// who watches every advert offered; the run without adverts shows how much they give. A milestone
// not reached within four hours counts as -1.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/core/BalanceBot.h"

namespace {

constexpr double LimitSeconds = 4 * 3600;
constexpr double SecondShopTarget = 3600;
constexpr double PrestigeTarget = 3 * 3600;

double Minutes(double seconds) { return seconds < 0 ? -1 : seconds / 60; }

void PrintTable(const app::BalanceBot& bot, bool adverts, int seed) {
    std::printf("\n%s, seed %d\n%-40s %10s %14s\n", adverts ? "every advert watched" : "no advert watched", seed,
                "milestone", "minutes", "gold earned");
    for (const app::BalanceBot::Milestone& milestone : bot.Milestones())
        std::printf("%-40s %10.1f %14.3g\n", milestone.name.c_str(), Minutes(milestone.seconds), milestone.goldEarned);
    std::printf("%-40s %10.1f\n", "(played)", Minutes(bot.Seconds()));
    for (const std::string& error : bot.Errors()) std::printf("error: %s\n", error.c_str());
    std::printf("\n");
}

bool Met(double seconds, double target) { return seconds >= 0 && seconds <= target; }

// state.range(0): 1 watches every advert offered, 0 never watches one; state.range(1): the seed
// of the game's draws (gifts, chances), which move the milestones by some minutes.
void BM_BalanceBotMilestones(benchmark::State& state) {
    app::BalanceBot::Pace pace;
    pace.watchAdverts = state.range(0) != 0;
    pace.seed = static_cast<int>(state.range(1));
    for (auto _ : state) {
        app::BalanceBot bot(pace);
        if (!bot.Play(LimitSeconds)) {
            state.SkipWithError("the game did not start");
            return;
        }
        PrintTable(bot, pace.watchAdverts, pace.seed);
        const double secondShop = bot.SecondsTo(app::BalanceBot::ShopMilestone(1));
        const double prestige = bot.SecondsTo(app::BalanceBot::FirstPrestige);
        state.counters["first_upgrade_min"] = Minutes(bot.SecondsTo(app::BalanceBot::FirstUpgrade));
        state.counters["second_shop_min"] = Minutes(secondShop);
        state.counters["first_prestige_min"] = Minutes(prestige);
        state.counters["targets_met"] = Met(secondShop, SecondShopTarget) + Met(prestige, PrestigeTarget);
    }
}

BENCHMARK(BM_BalanceBotMilestones)
    ->ArgNames({"adverts", "seed"})
    ->ArgsProduct({{1, 0}, {1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
