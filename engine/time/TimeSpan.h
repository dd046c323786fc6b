#pragma once
// A signed length of time in 100-nanosecond ticks.
// Every operation that would leave the int64 tick range throws std::out_of_range.

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    // Components may be negative or beyond their usual range; they are simply summed.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    // Rounded to the nearest millisecond (halves away from zero); NaN throws.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return ticks; }

    // Components truncate toward zero, so a negative span has negative components.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return Total(TicksPerDay); }
    double TotalHours() const { return Total(TicksPerHour); }
    double TotalMinutes() const { return Total(TicksPerMinute); }
    double TotalSeconds() const { return Total(TicksPerSecond); }
    double TotalMilliseconds() const { return Total(TicksPerMillisecond); }

    TimeSpan Duration() const;  // the absolute value
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.02:03:04.5000000" or "-00:00:01".
    std::string ToString() const;

private:
    double Total(std::int64_t ticksPerUnit) const { return static_cast<double>(ticks) / ticksPerUnit; }

    std::int64_t ticks = 0;
};

}  // namespace engine
