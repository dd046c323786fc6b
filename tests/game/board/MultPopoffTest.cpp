/*
 * Checks the pure formulas behind the multiplier pulse and the income display's pulse, without a
 * scene.
 */
#include "game/board/MultPopoff.h"

#include <gtest/gtest.h>

#include "game/board/Pulsar.h"

namespace {

TEST(MultPopoffTest, ThePulseStrengthIsTheHalvingsThatBringTheMultiplierToOne) {
    struct Case {
        float mult, halvings;
    };
    // Counts halvings until the value is 1 or less: 10, 5, 2.5, 1.25, 0.625 takes four, and 6
    // takes three, as 8 does.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{4, 2}, Case{6, 3}, Case{8, 3}, Case{10, 4}})
        EXPECT_FLOAT_EQ(MultPopoff::SimpleSqrt(c.mult), c.halvings) << c.mult;
}

TEST(MultPopoffTest, AnXTenPulseGrowsByTwoAndTiltsByTwentyFiveDegreesAtMost) {
    EXPECT_FLOAT_EQ(MultPopoff::GrowthFactor(MultPopoff::SimpleSqrt(10)), 2);
    EXPECT_FLOAT_EQ(MultPopoff::TiltDegrees(MultPopoff::SimpleSqrt(10)), 25);
    EXPECT_FLOAT_EQ(MultPopoff::GrowthFactor(1), 1.333f);
    EXPECT_FLOAT_EQ(MultPopoff::TiltDegrees(10), 45) << "the tilt stops at 45 degrees";
}

TEST(PulsarTest, TheIncomeDisplayPulsesOnceEveryTwoSecondsOverItsSpeed) {
    struct Case {
        double time;
        float speed, share;
    };
    // At speed 1 the share rises to 1 at 1 s and is back at 0 at 2 s. Speed 2 halves these times,
    // so the peak comes at 0.5 s.
    for (const Case& c : {Case{0, 1, 0}, Case{0.5, 1, 0.5f}, Case{1, 1, 1}, Case{1.5, 1, 0.5f}, Case{2, 1, 0},
                          Case{3, 1, 1}, Case{0.5, 2, 1}, Case{1, 2, 0}})
        EXPECT_NEAR(Pulsar::PulseAt(c.time, c.speed), c.share, 1e-6) << c.time << " x" << c.speed;
}

}  // namespace
