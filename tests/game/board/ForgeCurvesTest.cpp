#include "game/board/ForgeCurves.h"

#include <gtest/gtest.h>

namespace {

struct CurveCase {
    int level;
    float spawnSeconds;  // of a forge whose longest spawn takes 5 seconds
    float chance;        // gem and double
    float boostChance;
};

TEST(ForgeCurvesTest, EachUpgradeLevelAddsItsStep) {
    const CurveCase cases[] = {
        {0, 5.0f, 0.0f, 0.0f},       {1, 4.9f, 0.0025f, 0.001f},   {10, 4.0f, 0.025f, 0.01f},
        {49, 0.1f, 0.1225f, 0.049f}, {99, -4.9f, 0.2475f, 0.099f},  // callers keep the speed within its maximum
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_NEAR(ForgeCurves::SpawnSeconds(5, c.level), c.spawnSeconds, 1e-5f);
        EXPECT_FLOAT_EQ(ForgeCurves::GemMergeChance(c.level), c.chance);
        EXPECT_FLOAT_EQ(ForgeCurves::DoubleSpawnChance(c.level), c.chance);
        EXPECT_FLOAT_EQ(ForgeCurves::LevelBoostChance(c.level), c.boostChance);
    }
}

}  // namespace
