/*
 * Drives the forge's spawn timer by hand, without a scene or frames. Time is gathered by Advance
 * and by taps until the timer is due, and Spend then takes one spawn's worth off. The speed level
 * sets how long a spawn takes, so it has to be set up before time is added.
 */
#include "game/board/ForgeTimer.h"

#include <gtest/gtest.h>

namespace {

// A forge whose longest spawn takes 5 seconds, at speed level 0 unless the case says otherwise.
ForgeTimer Forge(int speedLevel = 0) {
    ForgeTimer timer;
    timer.SetupSpeed(5, speedLevel);
    return timer;
}

TEST(ForgeTimerTest, RunsWithItsRateAndSpeedUntilDue) {
    struct Case {
        float rate, speedMultiplier, seconds, expected;
    };
    // Gained time is seconds * rate * multiplier, as in 2 * 1.5 * 1 = 3. The results stay below 5
    // seconds, so the timer is not yet due.
    const Case cases[] = {
        {1, 1, 2, 2}, {1.5f, 1, 2, 3}, {1, 2, 2, 4}, {1, 0.5f, 2, 2},  // a multiplier below 1 counts as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate * 10 + c.speedMultiplier);
        ForgeTimer timer = Forge();
        timer.SetSpawnRate(c.rate);
        timer.SetSpeedMultiplier(c.speedMultiplier);
        timer.Advance(c.seconds);
        EXPECT_FLOAT_EQ(timer.CurrentTime(), c.expected);
        EXPECT_FALSE(timer.Due());
    }
}

TEST(ForgeTimerTest, StopsWhenDueOrPausedAndKeepsTheExcess) {
    // Speed level 10 shortens the spawn from 5 to 4 seconds. One advance of 4.5 may overshoot, but
    // a due timer takes no more time. Spend subtracts the 4 and keeps 0.5, which is 0.5 / 4 =
    // 0.125 of the next spawn.
    ForgeTimer timer = Forge(10);
    timer.Advance(4.5f);
    ASSERT_TRUE(timer.Due());
    timer.Advance(1);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 4.5f);
    timer.Spend();
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.5f);
    timer.Pause(true);
    timer.Advance(1);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.5f);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.125f);
}

TEST(ForgeTimerTest, TapsPushAFifteenthOnAndCoolDown) {
    ForgeTimer timer = Forge();
    EXPECT_TRUE(timer.Tap());
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 5.0f / 15);
    // A tap during the cooldown is refused; half a second later one is accepted again.
    EXPECT_FALSE(timer.Tap());
    EXPECT_FALSE(timer.TickTaps(0.5f));
    EXPECT_TRUE(timer.Tap());
    EXPECT_TRUE(timer.TickTaps(1.0f));  // a second after the tap its burst ends
    EXPECT_TRUE(timer.TickTaps(1.0f));
    EXPECT_FALSE(timer.TickTaps(1.0f));  // settled
    // With the two taps above, twenty more could add up to 22 / 15 of a spawn, yet the time stops
    // at the full 5 seconds.
    for (int i = 0; i < 20; ++i) {
        timer.Tap();
        timer.TickTaps(0.2f);
    }
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 5.0f);
}

TEST(ForgeTimerTest, TheForgeIndexTakesTheBoostWithinTheLadder) {
    struct Case {
        int level, boost, last, expected;
    };
    // The sum is capped at the last index: 8 + 2 = 10 becomes 9.
    const Case cases[] = {{0, 0, 9, 0}, {3, 2, 9, 5}, {8, 2, 9, 9}, {9, 0, 9, 9}};
    for (const Case& c : cases) {
        ForgeTimer timer;
        timer.SetLevelBoost(c.boost);
        EXPECT_EQ(timer.ForgeIndex(c.level, c.last), c.expected) << c.level << "+" << c.boost;
    }
}

// Gem and double chances grow by 0.0025 a level, so 4 levels give 0.01; the boost chance grows by
// 0.001.
TEST(ForgeTimerTest, TheChancesFollowTheUpgradeCurves) {
    ForgeTimer timer;
    timer.SetupGemChance(4);
    timer.SetupDoubleChance(8);
    timer.SetupLevelBoostChance(10);
    EXPECT_FLOAT_EQ(timer.GemChance(), 0.01f);
    EXPECT_FLOAT_EQ(timer.DoubleChance(), 0.02f);
    EXPECT_FLOAT_EQ(timer.HigherChance(), 0.01f);
}

}  // namespace
