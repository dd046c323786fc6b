/*
 * Covers the delta-time filter that follows a scene load, the time-of-day window test and the
 * conversions to and from Unix time. The filter tests share a fixture that initialises TimeHelper
 * and then drives frames by hand: a scene load raises the flag, and each late frame from the
 * broadcaster moves the count on until the third one clears it. The remaining tests are tables of
 * inputs and results, and those that need a log or a clock create their own runtime.
 */
#include "framework/helper/TimeHelper.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/time/FakeClock.h"
#include "framework/helper/DateTimeExtensions.h"
#include "support/framework/general/BroadcastFrameTest.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Vorn::Helper::TimeHelper;

class TimeHelperSpikeTest : public testing_support::BroadcastFrameTest {
protected:
    TimeHelperSpikeTest() { TimeHelper::Initialize(); }
};

TEST_F(TimeHelperSpikeTest, FlagCoversTheLoadFrameAndTheTwoAfterIt) {
    EXPECT_FALSE(TimeHelper::IsLikelyInDeltaTimeIncreaseFromSceneLoad());
    BroadcastLoadFrame(kFrame);
    EXPECT_TRUE(TimeHelper::IsLikelyInDeltaTimeIncreaseFromSceneLoad());
    EXPECT_EQ(TimeHelper::UpdatesSinceSceneLoad(), 1);
    BroadcastFrame();
    EXPECT_TRUE(TimeHelper::IsLikelyInDeltaTimeIncreaseFromSceneLoad());
    EXPECT_EQ(TimeHelper::UpdatesSinceSceneLoad(), 2);
    Step(5.0f);  // third frame: still filtered until its late frame
    // Step alone sends no late frame, so the count is still at 2 and the 5 second delta is
    // reported as 0. The late frame invoked next is the third and ends the filtering.
    EXPECT_EQ(TimeHelper::GetDeltaTimeButIgnoreIncreasedTimeFromSceneLoad(true), 0.0f);
    Vorn::General::BehaviourEventBroadcaster::LateFrameAction().Invoke();
    EXPECT_FALSE(TimeHelper::IsLikelyInDeltaTimeIncreaseFromSceneLoad());
    // The same 5 second delta now passes unchanged, because the flag is down.
    BroadcastFrame(5.0f);
    EXPECT_EQ(TimeHelper::GetDeltaTimeButIgnoreIncreasedTimeFromSceneLoad(true), 5.0f);
}

TEST_F(TimeHelperSpikeTest, OnlyFramesLongerThanTheThresholdAreDroppedAfterALoad) {
    struct Case {
        float delta;
        float unscaled, scaled;
    };
    // A delta of exactly 0.2 is kept and 0.21 is dropped to 0, so the threshold itself still
    // counts as a normal frame.
    const Case cases[] = {
        {0.2f, 0.2f, 0.2f},
        {0.1f, 0.1f, 0.1f},
        {0.21f, 0.0f, 0.0f},
        {5.0f, 0.0f, 0.0f},  // the scaled delta is capped at a third of a second, still a spike
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        // Loading again in each round raises the flag anew; otherwise a later case could run
        // unfiltered.
        engine::SceneManager::LoadScene(sceneName);
        Step(c.delta);
        EXPECT_EQ(TimeHelper::GetDeltaTimeButIgnoreIncreasedTimeFromSceneLoad(true), c.unscaled);
        EXPECT_EQ(TimeHelper::GetDeltaTimeButIgnoreIncreasedTimeFromSceneLoad(false), c.scaled);
    }
}

TEST_F(TimeHelperSpikeTest, LoadBeforeTheBroadcasterKeepsTheFlagUntilItsThirdLateFrame) {
    engine::SceneManager::LoadScene(sceneName);
    // The count follows late frames and not engine frames, so these ten steps do not use up any of
    // the three.
    StepFrames(10);  // no broadcaster yet: no late frames
    EXPECT_TRUE(TimeHelper::IsLikelyInDeltaTimeIncreaseFromSceneLoad());
    BroadcastFrames(2);
    EXPECT_TRUE(TimeHelper::IsLikelyInDeltaTimeIncreaseFromSceneLoad());
    BroadcastFrame();
    EXPECT_FALSE(TimeHelper::IsLikelyInDeltaTimeIncreaseFromSceneLoad());
}

TEST_F(TimeHelperSpikeTest, InitializingTwiceCountsEachLateFrameOnce) {
    // The fixture has already initialised once. A second subscription to the late frame would make
    // the count below 2.
    TimeHelper::Initialize();
    BroadcastLoadFrame(kFrame);
    EXPECT_EQ(TimeHelper::UpdatesSinceSceneLoad(), 1);
}

TEST(TimeHelperTest, IsInBetweenTable) {
    struct Case {
        int startHour, endHour;
        DateTime at;
        bool inside;
    };
    // Both ends belong to the window, to the second: 07:00:00 is inside 22-7 and 07:00:01 is not.
    // When the start is later than the end the window runs over midnight, so 23:30 and 06:59 are
    // inside and 12:00 is outside. Equal ends cover the whole day, so 07:59:59 is inside 8-8.
    const Case cases[] = {
        {22, 7, DateTime(2024, 1, 1, 23, 30, 0), true},  {22, 7, DateTime(2024, 1, 1, 6, 59, 0), true},
        {22, 7, DateTime(2024, 1, 1, 12, 0, 0), false},  {22, 7, DateTime(2024, 1, 1, 22, 0, 0), true},
        {22, 7, DateTime(2024, 1, 1, 7, 0, 0), true},    {22, 7, DateTime(2024, 1, 1, 7, 0, 1), false},
        {9, 17, DateTime(2024, 1, 1, 9, 0, 0), true},    {9, 17, DateTime(2024, 1, 1, 17, 0, 0), true},
        {9, 17, DateTime(2024, 1, 1, 8, 59, 59), false}, {9, 17, DateTime(2024, 1, 1, 17, 0, 1), false},
        {8, 8, DateTime(2024, 1, 1, 0, 0, 0), true},     {8, 8, DateTime(2024, 1, 1, 15, 0, 0), true},
        {8, 8, DateTime(2024, 1, 1, 7, 59, 59), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startHour) + "-" + std::to_string(c.endHour) + " at " + c.at.ToString());
        const TimeSpan start(c.startHour, 0, 0), end(c.endHour, 0, 0);
        EXPECT_EQ(TimeHelper::GetIsInBetween(c.at, start, end), c.inside);
        EXPECT_EQ(Vorn::Helper::DateTimeExtensions::IsInBetween(c.at, start, end), c.inside);
    }
}

// Fractions are cut toward zero on both sides of the epoch: half a second before it gives 0, and
// 1.5 seconds before it gives -1, where rounding down would give -1 and -2.
TEST(TimeHelperTest, UnixTimeTruncatesTowardZero) {
    struct Case {
        DateTime at;
        std::int64_t seconds;
    };
    const Case cases[] = {
        {DateTime(1970, 1, 1, 0, 0, 1, 900), 1},
        {DateTime(1969, 12, 31, 23, 59, 59, 500), 0},
        {DateTime(1969, 12, 31, 23, 59, 58, 500), -1},
        {DateTime(1970, 1, 1), 0},
        {DateTime(2038, 1, 19, 3, 14, 7), 2147483647},
        {DateTime(2038, 1, 19, 3, 14, 8), 2147483648},  // past the 32-bit range, still right
        {DateTime(1, 1, 1), -62135596800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        EXPECT_EQ(TimeHelper::ConvertToUnixTime(c.at), c.seconds);
    }
}

TEST(TimeHelperTest, DateFromUnixTime) {
    engine::Runtime runtime;
    engine::Log::SetSink([](const engine::LogLine&) {});
    engine::Log::SetCapture(true);
    EXPECT_EQ(TimeHelper::GetDateTimeFromUnixTime(0), TimeHelper::UnixEpochDateTime());
    EXPECT_EQ(TimeHelper::GetDateTimeFromUnixTime(-1), DateTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(TimeHelper::GetDateTimeFromUnixTime(1704110400), DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_TRUE(engine::Log::Captured().empty());

    // Seconds beyond either end of the calendar are clamped to the nearest end and logged.
    // -62135596801 is one second before the first representable date, whose own value is
    // -62135596800.
    EXPECT_EQ(TimeHelper::GetDateTimeFromUnixTime(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(TimeHelper::GetDateTimeFromUnixTime(-62135596801), DateTime::MinValue());
    EXPECT_EQ(engine::Log::CountContaining("outside the calendar", engine::LogLevel::Error), 2u);
}

TEST(TimeHelperTest, CurrentUnixTimeReadsTheDeviceUtcClock) {
    engine::Runtime runtime;
    // The local time of 14:00 at an offset of two hours is 12:00 UTC, which is 1704110400; the 700
    // milliseconds are dropped.
    engine::FakeClock::Install(DateTime(2024, 1, 1, 14, 0, 0, 700), TimeSpan(2, 0, 0));
    EXPECT_EQ(TimeHelper::GetCurrentUnixTime(), 1704110400);
}

}  // namespace
