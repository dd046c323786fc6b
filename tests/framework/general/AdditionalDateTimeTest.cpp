#include "framework/general/AdditionalDateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/time/FakeClock.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

struct WeekCase {
    DateTime date;
    int week;
};

TEST(AdditionalDateTimeTest, GetWeekIsTheIsoWeek) {
    const WeekCase cases[] = {
        {DateTime(2021, 1, 3), 53},    // Sunday, still the last week of 2020
        {DateTime(2021, 1, 4), 1},     // Monday
        {DateTime(2020, 12, 31), 53},  // Thursday
        {DateTime(2019, 12, 30), 1},   // Monday in the first week of 2020
        {DateTime(2024, 12, 30, 23, 59, 59), 1},
        {DateTime(2016, 1, 1), 53},  // Friday
        {DateTime(2024, 1, 7), 1},   // Sunday ending week 1
        {DateTime(2024, 1, 8), 2},
        {DateTime(2024, 6, 19), 25},  // Wednesday
        {DateTime(1, 1, 1), 1},
        {DateTime(9999, 12, 31), 52},
    };
    for (const WeekCase& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        EXPECT_EQ(AdditionalDateTime::GetWeek(c.date), c.week);
    }
}

class AdditionalDateTimeClockTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::FakeClock& clock = engine::FakeClock::Install(DateTime(2024, 5, 1, 12, 0, 0), TimeSpan(2, 0, 0));
};

TEST_F(AdditionalDateTimeClockTest, UtcNowIsTheDeviceUtcAtFirstUseAndThenFollowsRealTime) {
    clock.Advance(TimeSpan::FromSeconds(10));  // time passes before the first use
    EXPECT_EQ(AdditionalDateTime::UtcNow(), engine::Clock::UtcNow());
    clock.Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(AdditionalDateTime::UtcNow(), DateTime(2024, 5, 1, 10, 0, 15));
    EXPECT_EQ(AdditionalDateTime::RealUtcNow(DateTime(1999, 1, 1)), AdditionalDateTime::UtcNow());
}

TEST_F(AdditionalDateTimeClockTest, SettingTheDeviceClockDoesNotMoveIt) {
    AdditionalDateTime::UtcNow();
    clock.MoveWallClock(TimeSpan(3, 0, 0, 0));
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(AdditionalDateTime::UtcNow(), DateTime(2024, 5, 1, 10, 0, 1));
}

TEST_F(AdditionalDateTimeClockTest, NowAddsTheCurrentTimeZoneOffset) {
    EXPECT_EQ(AdditionalDateTime::Now(), DateTime(2024, 5, 1, 12, 0, 0));
    clock.SetLocalOffset(TimeSpan(-5, 0, 0));
    EXPECT_EQ(AdditionalDateTime::Now(), DateTime(2024, 5, 1, 5, 0, 0));
}

TEST_F(AdditionalDateTimeClockTest, InitializeTimeTakesTheStartFromTheResistantSource) {
    clock.Advance(TimeSpan::FromSeconds(30));
    clock.MoveWallClock(TimeSpan(1, 0, 0));  // set before first use: the wall clock is off
    EXPECT_EQ(AdditionalDateTime::UtcNow(), DateTime(2024, 5, 1, 11, 0, 30));
    AdditionalDateTime::InitializeTime();
    EXPECT_EQ(AdditionalDateTime::UtcNow(), DateTime(2024, 5, 1, 10, 0, 30));
    EXPECT_EQ(AdditionalDateTime::UtcStartTime(), DateTime(2024, 5, 1, 10, 0, 0));
}

}  // namespace
