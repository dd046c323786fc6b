#pragma once
// A calendar date and time of day, years 1 to 9999, in 100-nanosecond ticks since
// 0001-01-01 00:00:00. It carries no time zone: local and UTC values come from different
// clocks (engine/time/Clock.h).
// Construction from bad components and arithmetic past the range throw std::out_of_range;
// TryCreate is the non-throwing form.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/TimeSpan.h"

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;  // MinValue
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1); }

    // Year must be 1 to 9999 and month 1 to 12, else std::out_of_range.
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // 1 to 366
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const;  // the same day at 00:00
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    // Fractional amounts are rounded to the nearest millisecond, halves away from zero.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the end of the target month: 31 January + 1 month = 28/29 February.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

    // ISO 8601 for logs: "2024-03-05T07:08:09", with ".fffffff" (trailing zeros dropped) when
    // the second has a fraction.
    std::string ToString() const;

private:
    enum class DatePart { Year, Month, Day, DayOfYear };
    int GetDatePart(DatePart part) const;
    DateTime AddScaled(double value, double millisecondsPerUnit) const;

    std::int64_t ticks = 0;
};

}  // namespace engine
