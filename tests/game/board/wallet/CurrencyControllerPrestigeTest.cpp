/*
 * Checks the two prestige formulas, gold to soul gems and soul gems to multiplier, through static
 * calls without a wallet in a scene.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/board/wallet/CurrencyController.h"

namespace {

TEST(CurrencyPrestigeTest, SoulGemsForGoldSinceTheLastReset) {
    engine::Runtime runtime;
    // The reward is a whole number and grows far more slowly than the gold: from 1e6 to 1e9 it
    // rises from 1 to 5.
    const std::pair<double, double> cases[] = {
        {0, 0}, {500000, 0}, {1e6, 1}, {1e8, 3}, {1e9, 5}, {1e12, 33}, {1e15, 197},
    };
    for (auto [gold, soulGems] : cases) EXPECT_EQ(CurrencyController::GetSoulGemsToAdd(gold), soulGems) << gold;
}

TEST(CurrencyPrestigeTest, DamagedGoldGivesNoSoulGems) {
    engine::Runtime runtime;
    // Capture has to be on before the calls, or the message checked below would not be found.
    engine::Log::SetCapture(true);
    for (double gold : {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(CurrencyController::GetSoulGemsToAdd(gold), 0) << gold;
    EXPECT_TRUE(engine::Log::AnyContaining("no soul gems"));
}

TEST(CurrencyPrestigeTest, SoulMultiplier) {
    EXPECT_DOUBLE_EQ(CurrencyController::SoulMultiplierFor(0), 1);
    EXPECT_DOUBLE_EQ(CurrencyController::SoulMultiplierFor(-3), 1);
    // Each soul gem adds 0.01, and a negative count is treated as none.
    EXPECT_DOUBLE_EQ(CurrencyController::SoulMultiplierFor(5), 1.05);
    EXPECT_DOUBLE_EQ(CurrencyController::SoulMultiplierFor(250), 3.5);
}

}  // namespace
