/*
 * Builds, combines and prints spans held as one signed tick count. Whole components are summed
 * exactly in integer milliseconds, while fractional amounts go through double and are rounded to a
 * millisecond first. Both paths check the range before they multiply up to ticks, and the
 * arithmetic operators check for overflow, so a result is either exact in ticks or an exception.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

// Int64 milliseconds cannot overflow here: int components give at most about 2e17.
TimeSpan FromMillisecondsExact(std::int64_t milliseconds) {
    // Checked before the multiplication, because signed overflow would be undefined behaviour.
    if (milliseconds > MaxMilliseconds || milliseconds < MinMilliseconds) throw std::out_of_range("TimeSpan: too long");
    return TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond);
}

// The managed runtime's rule: scale to milliseconds, add half away from zero, truncate.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) throw std::out_of_range("TimeSpan: not a number");
    // 2.4 ms becomes 2.9 and truncates to 2; -2.5 ms becomes -3.0 and stays -3.
    double milliseconds = std::trunc(value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5));
    // Compared as doubles because casting an out-of-range double to int64 is undefined; infinities
    // end here too. Both limits are below 2^53 in size, so their conversion to double is exact.
    if (milliseconds > static_cast<double>(MaxMilliseconds) || milliseconds < static_cast<double>(MinMilliseconds))
        throw std::out_of_range("TimeSpan: too long");
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks(FromMillisecondsExact(std::int64_t(days) * 86'400'000 + std::int64_t(hours) * 3'600'000 +
                                  std::int64_t(minutes) * 60'000 + std::int64_t(seconds) * 1000 + milliseconds)
                .ticks) {}

TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000); }

// Throws for MinValue(), whose negation does not fit.
TimeSpan TimeSpan::Duration() const { return ticks < 0 ? -*this : *this; }

TimeSpan TimeSpan::operator-() const {
    if (ticks == INT64_MIN) throw std::out_of_range("TimeSpan: cannot negate the shortest span");
    return TimeSpan(-ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) throw std::out_of_range("TimeSpan: too long");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference)) throw std::out_of_range("TimeSpan: too long");
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    // Unsigned so that the shortest span has a magnitude too.
    std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    // Whole units, less those carried into the next larger one: a span of 26 hours gives 26 % 24 =
    // 2 here and leaves 1 for the days.
    auto unit = [&](std::int64_t ticksPerUnit, std::uint64_t modulo) {
        return static_cast<unsigned long long>(magnitude / ticksPerUnit % modulo);
    };
    auto days = static_cast<unsigned long long>(magnitude / TicksPerDay);
    auto fraction = static_cast<unsigned long long>(magnitude % TicksPerSecond);
    // Roomy enough: the longest result, that of MinValue(), has 26 characters.
    char text[48];
    int length = std::snprintf(text, sizeof text, "%s", ticks < 0 ? "-" : "");
    if (days) length += std::snprintf(text + length, sizeof text - length, "%llu.", days);
    length += std::snprintf(text + length, sizeof text - length, "%02llu:%02llu:%02llu", unit(TicksPerHour, 24),
                            unit(TicksPerMinute, 60), unit(TicksPerSecond, 60));
    // Padded to seven digits because the fraction counts ticks: a single tick must read .0000001,
    // not .1.
    if (fraction) std::snprintf(text + length, sizeof text - length, ".%07llu", fraction);
    return text;
}

}  // namespace engine
