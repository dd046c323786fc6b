/*
 * Checks the quick merge's decisions on their own, without a scene or a clock: how a tap is
 * answered from the cooldown, the open prompt and the gems held, and how a wave's number sets its
 * speed and haptic.
 */
#include "game/board/QuickMergeState.h"

#include <gtest/gtest.h>

namespace {

using Tap = QuickMergeState::Tap;

TEST(QuickMergeStateTest, ATapIsRefusedConfirmedOrPrompts) {
    struct Case {
        bool cooling, waiting;
        double gems;
        Tap tap;
        bool waitingAfter;
    };
    // Cooling wins even with 100 gems. Too few gems leaves an open prompt open, and a Prompt
    // answer does not start the waiting itself; that takes StartPrompt.
    const Case cases[] = {
        {true, false, 100, Tap::Cooling, false}, {false, false, 4.9, Tap::TooFewGems, false},
        {false, true, 4, Tap::TooFewGems, true}, {false, false, 5, Tap::Prompt, false},
        {false, true, 5, Tap::Confirmed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tap));
        QuickMergeState state;
        if (c.cooling) state.StartCooling();
        if (c.waiting) state.StartPrompt();
        EXPECT_EQ(state.OnTap(c.gems), c.tap);
        EXPECT_EQ(state.Waiting(), c.waitingAfter);
    }
}

TEST(QuickMergeStateTest, LaterWavesFlyFasterAndVibrateHarder) {
    const struct {
        int wave;
        float speed;
        VibrationIntensity haptic;
    } waves[] = {{1, 4.5f, VibrationIntensity::Highlight},
                 {2, 6, VibrationIntensity::Low},
                 {4, 9, VibrationIntensity::Medium},
                 {6, 12, VibrationIntensity::High},
                 {9, 16.5f, VibrationIntensity::High}};
    // Speed grows by 1.5 a wave from 4.5, so wave 4 flies at 4.5 + 3 * 1.5 = 9; it is still
    // growing at wave 9, where the haptic stays at High.
    for (const auto& w : waves) {
        EXPECT_FLOAT_EQ(QuickMergeState::WaveSpeed(w.wave), w.speed) << w.wave;
        EXPECT_EQ(QuickMergeState::WaveHaptic(w.wave), w.haptic) << w.wave;
    }
}

}  // namespace
