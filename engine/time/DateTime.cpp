/*
 * Converts between calendar fields and a single tick count, and does range-checked arithmetic on
 * that count. Fields become ticks through a day number built from whole years plus a month table;
 * reading a date field reverses this by peeling off leap-year cycles. Adding days or smaller units
 * works on ticks directly, while months and years go through the calendar and put the time of day
 * back afterwards.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

constexpr int DaysPerYear = 365;
// The cycle lengths come to 1461, 36524 and 146097 days: a century drops one leap day, and every
// fourth century gets it back.
constexpr int DaysPer4Years = DaysPerYear * 4 + 1;
constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;
// One past the last whole millisecond of the range, used as an exclusive bound in AddScaled.
constexpr double MaxMilliseconds = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond + 1);

// Entry m - 1 holds the days before month m. The thirteenth entry is the year's length, so
// December's length is also a difference of two neighbours.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Checks only that the year is in range, not that it is a leap year.
bool IsValidLeapYearArgument(int year) { return year >= 1 && year <= 9999; }

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const int* DaysToMonth(int year) { return LeapYear(year) ? DaysToMonth366 : DaysToMonth365; }

std::optional<std::int64_t> DateToTicks(int year, int month, int day) {
    if (!IsValidLeapYearArgument(year) || month < 1 || month > 12) return std::nullopt;
    const int* days = DaysToMonth(year);
    if (day < 1 || day > days[month] - days[month - 1]) return std::nullopt;
    int y = year - 1;
    // For 2024-03-05, y is 2023: 738395 + 505 - 20 + 5 days for the full years, 60 before March
    // and 4 within it give day 738949.
    std::int64_t n = std::int64_t(y) * DaysPerYear + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::optional<std::int64_t> TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

[[noreturn]] void ThrowOutOfRange(const char* what) { throw std::out_of_range(std::string("DateTime: ") + what); }

}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks(ticks) {
    if (ticks < 0 || ticks > MaxTicks) ThrowOutOfRange("ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    auto created = TryCreate(year, month, day, hour, minute, second, millisecond);
    if (!created) ThrowOutOfRange("component out of range");
    ticks = created->ticks;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    auto date = DateToTicks(year, month, day);
    auto time = TimeToTicks(hour, minute, second, millisecond);
    if (!date || !time) return std::nullopt;
    // Valid parts end at 23:59:59.999 on 9999-12-31 at the latest, so this constructor cannot
    // throw here.
    return DateTime(*date + *time);
}

bool DateTime::IsLeapYear(int year) {
    if (!IsValidLeapYearArgument(year)) ThrowOutOfRange("year out of range");
    return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (!IsValidLeapYearArgument(year) || month < 1 || month > 12) ThrowOutOfRange("year or month out of range");
    const int* days = DaysToMonth(year);
    return days[month] - days[month - 1];
}

// Splits the day number into 400-, 100-, 4- and 1-year cycles; the last year of a cycle is
// the one that may hold an extra day.
int DateTime::GetDatePart(DatePart part) const {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    // The last day of a 400-year cycle, n = 146096, divides to 4 though only centuries 0 to 3
    // exist. Keeping it in century 3 gives 31 December of year 400, not a day in year 401.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / DaysPerYear;
    // Same correction for the leap day at the end of four years: n = 1460 belongs to the fourth
    // year, as its day 366.
    if (y1 == 4) y1 = 3;
    int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    if (part == DatePart::Year) return year;
    n -= y1 * DaysPerYear;
    if (part == DatePart::DayOfYear) return n + 1;
    const int* days = DaysToMonth(year);
    // n is zero-based here. With n = 59 the search stops at February 29 in a leap year and at
    // March 1 otherwise.
    int month = 1;
    while (n >= days[month]) ++month;
    if (part == DatePart::Month) return month;
    return n - days[month - 1] + 1;
}

int DateTime::Year() const { return GetDatePart(DatePart::Year); }
int DateTime::Month() const { return GetDatePart(DatePart::Month); }
int DateTime::Day() const { return GetDatePart(DatePart::Day); }
int DateTime::DayOfYear() const { return GetDatePart(DatePart::DayOfYear); }

// Day 0 (0001-01-01) was a Monday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // The added 1 lines Monday up with its enum value: day 738949 gives 738950 % 7 = 2, Tuesday.
    return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Comparing against the room left on each side keeps the sum from overflowing before it is
    // checked.
    if (value > MaxTicks - ticks || value < -ticks) ThrowOutOfRange("result out of range");
    return DateTime(ticks + value);
}

DateTime DateTime::AddScaled(double value, double millisecondsPerUnit) const {
    // Adding half a unit away from zero and truncating rounds halves outward: -2.5 ms becomes -3.
    double milliseconds = std::trunc(value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5));
    // Written as a negated condition so that NaN is rejected too. The bound also keeps the cast
    // and the multiplication below within 64 bits.
    if (!(milliseconds > -MaxMilliseconds && milliseconds < MaxMilliseconds)) ThrowOutOfRange("value out of range");
    return AddTicks(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86'400'000); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) ThrowOutOfRange("months out of range");
    // Months counted from January of year 1, so that floor division handles going back.
    std::int64_t index = std::int64_t(Year()) * 12 + (Month() - 1) + months;
    // Plain division rounds toward zero, so a negative index is shifted by 11 first: -1 gives year
    // -1, month 12, which the range check then rejects.
    std::int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
    int month = static_cast<int>(index - year * 12) + 1;
    if (year < 1 || year > 9999) ThrowOutOfRange("result out of range");
    // Clamping loses the original day: 31 January 2024 plus one month, then minus one, ends on 29
    // January.
    int day = std::min(Day(), DaysInMonth(static_cast<int>(year), month));
    return DateTime(*DateToTicks(static_cast<int>(year), month, day) + ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10'000 || years > 10'000) ThrowOutOfRange("years out of range");
    // The limit of 10,000 years matches the 120,000 months AddMonths accepts. 29 February moves to
    // the 28th when the target year is not a leap year.
    return AddMonths(years * 12);
}

DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t value = span.Ticks();
    // Does not go through AddTicks with a negated span, since the smallest 64-bit value has no
    // positive counterpart.
    if (ticks < value || ticks - MaxTicks > value) ThrowOutOfRange("result out of range");
    return DateTime(ticks - value);
}

std::string DateTime::ToString() const {
    char text[40];
    int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                               Minute(), Second());
    auto fraction = static_cast<int>(ticks % TimeSpan::TicksPerSecond);
    // Zero must skip this block: the loop that strips trailing zeros would never end on it.
    if (fraction) {
        int digits = 7;
        while (fraction % 10 == 0) fraction /= 10, --digits;
        // The width restores leading zeros: 50,000 ticks strip to 5 with 3 digits left and print
        // as ".005".
        std::snprintf(text + length, sizeof text - length, ".%0*d", digits, fraction);
    }
    return text;
}

}  // namespace engine
