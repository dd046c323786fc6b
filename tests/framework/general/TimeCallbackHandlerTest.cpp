/*
 * Checks when delayed and next-frame actions fire, counted in broadcast frames and in scaled or
 * unscaled time. Requests are stored until a frame is broadcast, and plain engine frames do not
 * advance them. The frame lengths are chosen so that their sums are exact, which lets a test check
 * the frame just before the end and then the one that reaches it. A long frame caused by a scene
 * load can be left out of a delay by a filter.
 */
#include "framework/general/TimeCallbackHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "framework/helper/TimeHelper.h"
#include "support/framework/general/BroadcastFrameTest.h"

namespace {

using Vorn::General::TimeCallbackHandler;

class TimeCallbackHandlerTest : public testing_support::BroadcastFrameTest {
protected:
    // Prepares the time helper that the load-frame tests depend on.
    TimeCallbackHandlerTest() { Vorn::Helper::TimeHelper::Initialize(); }
    // Frame lengths that add up exactly in float.
    static constexpr float kEighth = 0.125f;
};

TEST_F(TimeCallbackHandlerTest, NothingFiresWithoutBroadcastFramesAndZeroFiresAtTheFirst) {
    int fired = 0;
    TimeCallbackHandler::CallbackAfterTime(0, [&] { ++fired; });
    TimeCallbackHandler::CallbackNextFrame([&] { ++fired; });
    StepFrames(5);  // frames without the broadcaster
    EXPECT_EQ(fired, 0);
    BroadcastFrame();
    EXPECT_EQ(fired, 2);
    BroadcastFrames(3);
    EXPECT_EQ(fired, 2);
}

TEST_F(TimeCallbackHandlerTest, UnscaledTimeRunsUnderTimeScaleZeroAndScaledTimeDoesNot) {
    engine::Time::SetTimeScale(0);
    bool unscaledFired = false, scaledFired = false;
    TimeCallbackHandler::CallbackAfterUnscaledTime(1, [&] { unscaledFired = true; });
    TimeCallbackHandler::CallbackAfterTime(1, [&] { scaledFired = true; });
    // Seven eighths are 0.875 s, just short of the delay; the eighth frame reaches exactly 1 s and
    // fires.
    BroadcastFrames(7, kEighth);
    EXPECT_FALSE(unscaledFired);
    BroadcastFrame(kEighth);
    EXPECT_TRUE(unscaledFired);
    // Another 25 s of real time add nothing to the scaled delay while the time scale is zero.
    BroadcastFrames(200, kEighth);
    EXPECT_FALSE(scaledFired);
}

TEST_F(TimeCallbackHandlerTest, ScaledTimeFollowsTheTimeScale) {
    engine::Time::SetTimeScale(0.5f);
    bool fired = false;
    TimeCallbackHandler::CallbackAfterTime(1, [&] { fired = true; });
    // At half scale a frame adds 0.0625 s, so 15 frames give 0.9375 s and the sixteenth reaches 1
    // s.
    BroadcastFrames(15, kEighth);
    EXPECT_FALSE(fired);
    BroadcastFrame(kEighth);
    EXPECT_TRUE(fired);
}

TEST_F(TimeCallbackHandlerTest, LongSceneLoadFrameEndsADelayOnlyWithoutTheFilter) {
    bool filtered = false, unfiltered = false;
    TimeCallbackHandler::CallbackAfterUnscaledTime(
        3, [&] { filtered = true; }, true);
    TimeCallbackHandler::CallbackAfterUnscaledTime(
        3, [&] { unfiltered = true; }, false);
    BroadcastFrames(8, kEighth);  // 1 s
    BroadcastLoadFrame(5.0f);
    // The unfiltered delay has counted 1 + 5 = 6 s and is over; the filtered one still stands at 1
    // s and needs 2 s more, which is sixteen frames.
    EXPECT_TRUE(unfiltered);
    EXPECT_FALSE(filtered);
    BroadcastFrames(15, kEighth);  // 2.875 s counted
    EXPECT_FALSE(filtered);
    BroadcastFrame(kEighth);
    EXPECT_TRUE(filtered);
}

TEST_F(TimeCallbackHandlerTest, FrameOfExactlyTheThresholdAfterALoadStillCounts) {
    bool fired = false;
    TimeCallbackHandler::CallbackAfterUnscaledTime(0.4f, [&] { fired = true; });
    // The load frame has to count for this test to pass: 0.2 + 0.2 reaches 0.4 s at the next
    // frame, while without it only half the delay would have passed.
    BroadcastLoadFrame(0.2f);
    EXPECT_FALSE(fired);
    BroadcastFrame(0.2f);
    EXPECT_TRUE(fired);
}

TEST_F(TimeCallbackHandlerTest, NextFrameRequestedInANextFrameActionRunsOneFrameLater) {
    std::vector<int> framesRun;
    int frame = 0;
    TimeCallbackHandler::CallbackNextFrame([&] {
        framesRun.push_back(frame);
        TimeCallbackHandler::CallbackNextFrame([&] { framesRun.push_back(frame); });
    });
    // The loop counts in the variable that the actions captured by reference, so they record the
    // frame they ran in; the third frame shows that nothing is left over.
    for (frame = 1; frame <= 3; ++frame) BroadcastFrame();
    EXPECT_EQ(framesRun, (std::vector<int>{1, 2}));
}

TEST_F(TimeCallbackHandlerTest, DelayRequestedInABroadcastStartsCountingAtTheNextFrame) {
    bool fired = false;
    // Even a delay of zero waits for the following broadcast when it is requested during one.
    TimeCallbackHandler::CallbackNextFrame([&] { TimeCallbackHandler::CallbackAfterTime(0, [&] { fired = true; }); });
    BroadcastFrame();
    EXPECT_FALSE(fired);
    BroadcastFrame();
    EXPECT_TRUE(fired);
}

TEST_F(TimeCallbackHandlerTest, ActionThatThrowsIsNotRunAgain) {
    int runs = 0;
    TimeCallbackHandler::CallbackAfterTime(0, [&] {
        ++runs;
        throw std::runtime_error("action failed");
    });
    Step();
    // The update event is invoked directly here, so that the exception reaches this check instead
    // of ending the test.
    EXPECT_THROW(Vorn::General::BehaviourEventBroadcaster::UpdateAction().Invoke(), std::runtime_error);
    // The action has to be removed even though it threw, or each of these frames would run it once
    // more.
    BroadcastFrames(3);
    EXPECT_EQ(runs, 1);
}

}  // namespace
