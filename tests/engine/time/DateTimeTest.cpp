/*
 * Tests DateTime as a count of 100-nanosecond ticks from the start of year 1 to the last tick of
 * year 9999. Fixed tables tie ticks to calendar components, and a day-by-day walk ties the
 * calendar rules to AddDays and AddYears. Further cases cover month clamping, rounding,
 * differences and text. Leaving the range is expected to throw std::out_of_range, except through
 * TryCreate, which reports it by its result.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

// One moment written both ways: its calendar components, and the tick count they must equal.
// dayOfYear counts from 1.
struct KnownDate {
    int year, month, day, hour, minute, second, millisecond;
    std::int64_t ticks;
    DayOfWeek dayOfWeek;
    int dayOfYear;
};

TEST(DateTimeTest, KnownDatesHaveTheirTicksAndComponents) {
    // 29 February 1600 and 1 March 1900 are both day 60: 31 + 29 in a leap year, 31 + 28 + 1 in a
    // common one. The last row is 9999 ticks short of the maximum, since components reach no finer
    // than a millisecond.
    const KnownDate dates[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1600, 2, 29, 0, 0, 0, 0, 504645984000000000, DayOfWeek::Tuesday, 60},
        {1900, 3, 1, 0, 0, 0, 0, 599317056000000000, DayOfWeek::Thursday, 60},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, DayOfWeek::Thursday, 1},
        {2000, 1, 1, 0, 0, 0, 0, 630822816000000000, DayOfWeek::Saturday, 1},
        {2024, 2, 29, 13, 45, 30, 123, 638448111301230000, DayOfWeek::Thursday, 60},
        {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, DayOfWeek::Friday, 365},
    };
    for (const auto& d : dates) {
        SCOPED_TRACE(d.ticks);
        // Both directions are checked against the table, so an error shared by building and
        // splitting cannot cancel out.
        DateTime built(d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond);
        EXPECT_EQ(built.Ticks(), d.ticks);
        DateTime fromTicks(d.ticks);
        EXPECT_EQ(fromTicks.Year(), d.year);
        EXPECT_EQ(fromTicks.Month(), d.month);
        EXPECT_EQ(fromTicks.Day(), d.day);
        EXPECT_EQ(fromTicks.Hour(), d.hour);
        EXPECT_EQ(fromTicks.Minute(), d.minute);
        EXPECT_EQ(fromTicks.Second(), d.second);
        EXPECT_EQ(fromTicks.Millisecond(), d.millisecond);
        EXPECT_EQ(fromTicks.DayOfWeek(), d.dayOfWeek);
        EXPECT_EQ(fromTicks.DayOfYear(), d.dayOfYear);
    }
}

TEST(DateTimeTest, EveryDayOfFourHundredYearsRoundTripsThroughItsComponents) {
    // One full Gregorian cycle, so every leap-year rule and month end is crossed.
    DateTime day(2000, 1, 1);
    // The first pass already matches this date and moves it on to 2001, so from then on it is the
    // next 1 January the walk should meet.
    DateTime expectedNextYear(2000, 1, 1);
    // 146097 = 400 * 365 + 97, as a cycle has 100 years divisible by 4, less 4 centuries, plus the
    // one divisible by 400. Day-stepping must therefore end on 1 January 2400. The ASSERTs stop at
    // the first bad day instead of reporting thousands.
    for (int i = 0; i < 146097; ++i, day = day.AddDays(1)) {
        ASSERT_EQ(DateTime(day.Year(), day.Month(), day.Day()), day) << day.ToString();
        if (day.Month() == 1 && day.Day() == 1) {
            ASSERT_EQ(day, expectedNextYear);
            expectedNextYear = expectedNextYear.AddYears(1);
        }
    }
    EXPECT_EQ(day, DateTime(2400, 1, 1));
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
    // 1700, 1900 and 2100 divide by 100 but not by 400, so they are common years; 1600 and 2000
    // divide by 400 and are leap years.
    const struct {
        int year;
        bool leap;
    } years[] = {{1, false},   {4, true},     {1600, true}, {1700, false}, {1900, false},
                 {2000, true}, {2023, false}, {2024, true}, {2100, false}, {9996, true}};
    for (auto y : years) EXPECT_EQ(DateTime::IsLeapYear(y.year), y.leap) << y.year;

    const struct {
        int year, month, days;
    } months[] = {{2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},  {2024, 1, 31},
                  {2024, 4, 30}, {2024, 6, 30}, {2024, 9, 30}, {2024, 11, 30}, {2024, 12, 31}};
    for (auto m : months) EXPECT_EQ(DateTime::DaysInMonth(m.year, m.month), m.days) << m.year << "-" << m.month;

    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
    EXPECT_THROW(DateTime::IsLeapYear(10000), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 0), std::out_of_range);
}

TEST(DateTimeTest, ComponentsOutOfRangeAreRejected) {
    // Each row breaks one component. 29 February 2023 and 1900 and 31 April have a day within 1 to
    // 31, so rejecting them takes the month's real length.
    const struct {
        int year, month, day, hour, minute, second, millisecond;
    } bad[] = {
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},    {2024, 13, 1, 0, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0, 0},  {2024, 1, 32, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},   {1900, 2, 29, 0, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, -1, 0, 0, 0},   {2024, 1, 1, 0, 60, 0, 0},
        {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, -1, 0}, {2024, 1, 1, 0, 0, 0, 1000},
    };
    for (auto b : bad) {
        SCOPED_TRACE(testing::Message() << b.year << "-" << b.month << "-" << b.day << " " << b.hour << ":" << b.minute
                                        << ":" << b.second << "." << b.millisecond);
        EXPECT_FALSE(DateTime::TryCreate(b.year, b.month, b.day, b.hour, b.minute, b.second, b.millisecond));
        EXPECT_THROW(DateTime(b.year, b.month, b.day, b.hour, b.minute, b.second, b.millisecond), std::out_of_range);
    }
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999));
    // A lone integer is taken as ticks, not as a year; these are the first values outside either
    // end.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, AddMonthsClampsTheDayAndKeepsTheTimeOfDay) {
    // The day is cut to the target month's length and the year carries both ways. August 2024 plus
    // 18 months is February 2026, so the 31st becomes the 28th. From January of year 1, 119987 =
    // 9998 * 12 + 11 months reach December 9999, the last month there is.
    const struct {
        DateTime from;
        int months;
        DateTime expected;
    } cases[] = {
        {DateTime(2024, 1, 31, 10, 30, 0), 1, DateTime(2024, 2, 29, 10, 30, 0)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 1, 15), -24, DateTime(2022, 1, 15)},
        {DateTime(2024, 8, 31), 18, DateTime(2026, 2, 28)},
        {DateTime(1, 1, 1), 119987, DateTime(9999, 12, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString() << " " << c.months;

    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    // 1924 is a leap year too, so the 29th survives.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-100), DateTime(1924, 2, 29));
}

TEST(DateTimeTest, FractionalAmountsRoundToTheNearestMillisecond) {
    // Halves round away from zero: 0.0005 s is 0.5 ms and gives 1, and -0.0005 s gives -1. A
    // seventh of a minute is 8571.43 ms and gives 8571.
    const DateTime start(2024, 3, 5);
    const struct {
        DateTime result;
        std::int64_t milliseconds;
    } cases[] = {
        {start.AddSeconds(0.0004), 0},       {start.AddSeconds(0.0005), 1},        {start.AddSeconds(1.23456), 1235},
        {start.AddSeconds(-0.0005), -1},     {start.AddSeconds(-1.2344), -1234},   {start.AddMilliseconds(0.5), 1},
        {start.AddMinutes(1.0 / 7), 8571},   {start.AddHours(1.0 / 3), 1'200'000}, {start.AddDays(0.5), 43'200'000},
        {start.AddDays(-1.5), -129'600'000},
    };
    // Compared in ticks rather than milliseconds, so a leftover fraction of a millisecond would
    // fail.
    for (const auto& c : cases)
        EXPECT_EQ((c.result - start).Ticks(), c.milliseconds * TimeSpan::TicksPerMillisecond) << c.result.ToString();
    EXPECT_EQ(start.AddTicks(1).Ticks() - start.Ticks(), 1);
}

TEST(DateTimeTest, ArithmeticPastTheRangeThrows) {
    const DateTime max = DateTime::MaxValue();
    const DateTime min = DateTime::MinValue();
    EXPECT_THROW(max.AddTicks(1), std::out_of_range);
    EXPECT_THROW(min.AddTicks(-1), std::out_of_range);
    EXPECT_THROW(max.AddDays(1), std::out_of_range);
    EXPECT_THROW(min.AddSeconds(-1), std::out_of_range);
    // 1e10 days is about 8.6e21 ticks, more than 64 bits hold, so the range has to be checked
    // before the amount becomes an integer. NaN and infinity have no integer form at all.
    EXPECT_THROW(min.AddDays(1e10), std::out_of_range);
    EXPECT_THROW(min.AddDays(NAN), std::out_of_range);
    EXPECT_THROW(min.AddSeconds(INFINITY), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(min.AddMonths(-1), std::out_of_range);
    EXPECT_THROW(min.AddYears(10'000), std::out_of_range);
    EXPECT_THROW(min.AddMonths(120'001), std::out_of_range);
    EXPECT_THROW(min - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(max + TimeSpan(1), std::out_of_range);
    // TimeSpan::MinValue has no positive counterpart, so this cannot be worked out as max plus the
    // negated span; it must still end in out_of_range.
    EXPECT_THROW(max - TimeSpan::MinValue(), std::out_of_range);
    EXPECT_THROW(min + TimeSpan::MinValue(), std::out_of_range);
    EXPECT_EQ(max.AddDays(-0.0), max);
    // The widest possible difference still fits in a TimeSpan.
    EXPECT_EQ((max - min).Ticks(), DateTime::MaxTicks);
}

TEST(DateTimeTest, DifferencesDatesAndTimesOfDay) {
    DateTime late(2024, 3, 1, 6, 30, 15, 250);
    DateTime early(2024, 2, 28, 18, 0, 0);
    // 2024 has a 29 February, so 28 February 18:00 to 1 March 06:30 is one day and 12.5 hours; in
    // a common year it would be 12.5 hours.
    EXPECT_EQ(late - early, TimeSpan(1, 12, 30, 15, 250));
    EXPECT_EQ(early - late, -TimeSpan(1, 12, 30, 15, 250));
    EXPECT_EQ(late.Date(), DateTime(2024, 3, 1));
    EXPECT_EQ(late.TimeOfDay(), TimeSpan(0, 6, 30, 15, 250));
    EXPECT_EQ(late.Date() + late.TimeOfDay(), late);
    EXPECT_LT(early, late);
    EXPECT_EQ(DateTime::UnixEpoch(), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime(), DateTime::MinValue());
}

TEST(DateTimeTest, TextIsIsoWithTheFractionOnlyWhenThere) {
    // Trailing zeros of the fraction are dropped, so 500 ms prints as .5, while a single tick
    // needs all seven digits. The year is padded to four digits.
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).ToString(), "2024-03-05T07:08:09");
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9, 500).ToString(), "2024-03-05T07:08:09.5");
    EXPECT_EQ(DateTime(2024, 3, 5).AddTicks(1).ToString(), "2024-03-05T00:00:00.0000001");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999");
}

}  // namespace
