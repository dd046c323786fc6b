/*
 * Checks the arithmetic of a single achievement with no scene or save: a tier number picks a
 * requirement and a reward from two tables, and the current tier decides what comes next. Tier
 * numbers outside the tables are valid input and must never read past them.
 */
#include "game/progression/Achievement.h"

#include <gtest/gtest.h>

#include "support/game/progression/AchievementSamples.h"

namespace {

TEST(AchievementTest, TiersAnswerFromTheirTablesAndTheLastEntryBeyondThem) {
    const Achievement achievement = testing_support::MakeAchievement("merges", "merges", {10, 100, 1000}, {5, 10, 20});
    struct Case {
        int tier;
        double requirement;
        int reward;
    };
    // Tiers are clamped to the tables: -1 answers like tier 0, and 3 or 9 like the last tier, 2.
    const Case cases[] = {{-1, 10, 5}, {0, 10, 5}, {1, 100, 10}, {2, 1000, 20}, {3, 1000, 20}, {9, 1000, 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(achievement.GetReqAtTier(c.tier), c.requirement) << c.tier;
        EXPECT_EQ(achievement.GetRewardAtTier(c.tier), c.reward) << c.tier;
    }
}

TEST(AchievementTest, TheCurrentTierDecidesWhatIsNextAndWhetherItIsReached) {
    struct Case {
        int currentTier;
        double value;
        double requirement;
        int reward;
        bool isMax;
        bool enough;
    };
    // Reaching a requirement exactly is enough: 9.99 falls short of 10, and 10 does not. At tier
    // 3, the size of the tables, the achievement is complete, so no value is enough any more,
    // though the requirement still answers 1000 from the last entry.
    const Case cases[] = {
        {0, 0, 10, 5, false, false},      {0, 9.99, 10, 5, false, false},    {0, 10, 10, 5, false, true},
        {0, 12, 10, 5, false, true},      {1, 12, 100, 10, false, false},    {2, 5000, 1000, 20, false, true},
        {3, 5000, 1000, 20, true, false}, {4, 1e300, 1000, 20, true, false},
    };
    Achievement achievement = testing_support::MakeAchievement("merges", "merges", {10, 100, 1000}, {5, 10, 20});
    for (const Case& c : cases) {
        achievement.currentTier = c.currentTier;
        EXPECT_EQ(achievement.GetCurrentRequirement(), c.requirement) << c.currentTier;
        EXPECT_EQ(achievement.GetCurrentReward(), c.reward) << c.currentTier;
        EXPECT_EQ(achievement.IsMax(), c.isMax) << c.currentTier;
        EXPECT_EQ(achievement.GetHasEnoughForNext(c.value), c.enough) << c.currentTier << " at " << c.value;
    }
}

TEST(AchievementTest, AnAchievementWithoutTiersIsAtItsMaximumAndAsksNothing) {
    // With empty tables there is no last entry to fall back on, so the answers are 0. Tier 0
    // already equals the table size, which makes it the maximum.
    const Achievement achievement = testing_support::MakeAchievement("empty", "merges", {}, {});
    EXPECT_TRUE(achievement.IsMax());
    EXPECT_EQ(achievement.GetCurrentRequirement(), 0);
    EXPECT_EQ(achievement.GetCurrentReward(), 0);
    EXPECT_FALSE(achievement.GetHasEnoughForNext(1));
}

}  // namespace
