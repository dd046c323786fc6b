#include "app/core/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using app::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacerTest, PlatformDefaultAndNonsenseRatesGiveSixty) {
    EXPECT_EQ(FramePacer::FramesPerSecond(-1), 60);
    EXPECT_EQ(FramePacer::FramesPerSecond(0), 60);
    EXPECT_EQ(FramePacer::FramesPerSecond(30), 30);
}

TEST(FramePacerTest, LateFrameKeepsTheBeatUntilAWholePeriodIsLost) {
    const FramePacer::Clock::time_point start{};
    const auto period = std::chrono::duration_cast<FramePacer::Clock::duration>(10ms);
    // A little late: the next frame is still due one period after the last one was.
    EXPECT_EQ(FramePacer::NextDue(start, start + 13ms, period), start + 10ms);
    // More than a period past the next due time: start again from now.
    EXPECT_EQ(FramePacer::NextDue(start, start + 25ms, period), start + 25ms);
}

TEST(FramePacerTest, FirstFrameHasNoElapsedTimeAndLaterOnesWait) {
    FramePacer pacer;
    EXPECT_EQ(pacer.WaitForNextFrame(200), 0.0f);
    EXPECT_GE(pacer.WaitForNextFrame(200), 0.004f);
}

}  // namespace
