/*
 * Tests TimeSpan as a signed 64-bit count of 100-nanosecond ticks. The cases cover splitting into
 * components, fractional totals, rounding of the From functions, arithmetic and text. Much of the
 * attention goes to the two ends of the range, where the most negative value has no positive
 * counterpart.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>

namespace {

using engine::TimeSpan;

TEST(TimeSpanTest, ComponentsTruncateTowardZeroAndCarryTheSign) {
    // Arguments may exceed their unit and are carried: 25 h 61 min 61 s becomes 1 day 2 h 2 min 1
    // s. Negative spans have every nonzero part negative, so -36 hours is -1 day and -12 hours,
    // not -2 days and +12.
    const struct {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
    } cases[] = {
        {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
        {TimeSpan(-1, -2, -3, -4, -5), -1, -2, -3, -4, -5},
        {TimeSpan(0, 25, 61, 61), 1, 2, 2, 1, 0},
        {TimeSpan(0, 0, -90), 0, 0, -1, -30, 0},
        {TimeSpan::FromSeconds(-90.5), 0, 0, -1, -30, -500},
        {TimeSpan::FromHours(-36), -1, -12, 0, 0, 0},
        {TimeSpan(1, 0, 0, 0) - TimeSpan(0, 0, 1), 0, 23, 59, 59, 0},
        {TimeSpan::MaxValue(), 10675199, 2, 48, 5, 477},
        {TimeSpan::MinValue(), -10675199, -2, -48, -5, -477},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span.ToString());
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpanTest, TotalsAreFractional) {
    TimeSpan span(1, 12, 0, 0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 36);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 2160);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 129'600);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 129'600'000);
    // A lone integer is ticks, ten million to the second.
    EXPECT_DOUBLE_EQ(TimeSpan(-15'000'000).TotalSeconds(), -1.5);
}

TEST(TimeSpanTest, FromUnitsRoundToTheNearestMillisecond) {
    // Halves round away from zero, as in DateTime's Add functions. 4.9 has no exact binary form,
    // yet must give 4900 ms and not 4899; 1e-8 hours is 0.036 ms and vanishes.
    const struct {
        TimeSpan span;
        std::int64_t milliseconds;
    } cases[] = {
        {TimeSpan::FromSeconds(4.9), 4900},       {TimeSpan::FromMilliseconds(0.4), 0},
        {TimeSpan::FromMilliseconds(0.5), 1},     {TimeSpan::FromMilliseconds(-0.5), -1},
        {TimeSpan::FromMilliseconds(-0.4), 0},    {TimeSpan::FromMinutes(1.0 / 7), 8571},
        {TimeSpan::FromHours(1e-8), 0},           {TimeSpan::FromDays(1.5), 129'600'000},
        {TimeSpan::FromDays(-0.25), -21'600'000},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.Ticks(), c.milliseconds * TimeSpan::TicksPerMillisecond);
}

TEST(TimeSpanTest, LeavingTheTickRangeThrows) {
    EXPECT_THROW(TimeSpan::FromDays(1e10), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(-1e20), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(INFINITY), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT_MAX, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT_MIN, 0, 0, 0), std::out_of_range);
    // The largest whole number of days that fits; INT_MAX days would be about 1.9e21 ticks against
    // a limit of about 9.2e18.
    EXPECT_NO_THROW(TimeSpan(10'675'199, 0, 0, 0));
    // The magnitude of MinValue is one tick more than MaxValue, so negating it, here and in
    // Duration below, has no valid result.
    EXPECT_THROW(-TimeSpan::MinValue(), std::out_of_range);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), std::out_of_range);
    EXPECT_EQ(-TimeSpan::MaxValue(), TimeSpan(INT64_MIN + 1));
}

TEST(TimeSpanTest, ArithmeticAndOrder) {
    TimeSpan hour = TimeSpan::FromHours(1);
    TimeSpan minute = TimeSpan::FromMinutes(1);
    EXPECT_EQ(hour - minute, TimeSpan(0, 59, 0));
    EXPECT_EQ(minute - hour, TimeSpan(0, -59, 0));
    EXPECT_EQ((minute - hour).Duration(), TimeSpan(0, 59, 0));
    EXPECT_EQ(-hour + hour, TimeSpan::Zero());
    // A default span has to be zero for the sum below to come out at 59 minutes.
    TimeSpan total;
    total += hour;
    total -= minute;
    EXPECT_EQ(total, TimeSpan(0, 59, 0));
    EXPECT_LT(-hour, minute);
    EXPECT_GT(hour, minute);
    EXPECT_LT(TimeSpan::MinValue(), TimeSpan::Zero());
}

TEST(TimeSpanTest, TextShowsDaysAndFractionOnlyWhenThere) {
    EXPECT_EQ(TimeSpan::Zero().ToString(), "00:00:00");
    // Unlike DateTime, a fraction is printed with all seven digits, and days are set off by a dot.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan(0, 0, -1).ToString(), "-00:00:01");
    EXPECT_EQ(TimeSpan::MaxValue().ToString(), "10675199.02:48:05.4775807");
    // The digits end in 808, one more than a positive tick count can hold, so the text cannot come
    // from simply negating the ticks.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

}  // namespace
