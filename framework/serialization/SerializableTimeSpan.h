#pragma once
// A length of time stored as four whole numbers; parts may be negative or beyond their usual
// range, they are simply summed.

#include <cstdint>
#include <optional>

#include "engine/reflection/Reflected.h"
#include "engine/time/TimeSpan.h"

namespace Vorn::Serialization {

class SerializableTimeSpan : public engine::Reflected {
    VORN_CLASS(SerializableTimeSpan, engine::Reflected)
public:
    SerializableTimeSpan() = default;
    explicit SerializableTimeSpan(std::int32_t seconds) : seconds(seconds) {}
    SerializableTimeSpan(std::int32_t minutes, std::int32_t seconds) : minutes(minutes), seconds(seconds) {}
    SerializableTimeSpan(std::int32_t hours, std::int32_t minutes, std::int32_t seconds)
        : hours(hours), minutes(minutes), seconds(seconds) {}
    SerializableTimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds)
        : days(days), hours(hours), minutes(minutes), seconds(seconds) {}

    // Milliseconds are dropped; a negative span gives negative parts.
    static SerializableTimeSpan FromTimeSpan(engine::TimeSpan timeSpan);

    // nullopt when the sum leaves the span's range (tens of thousands of years).
    std::optional<engine::TimeSpan> TryGetTimeSpan() const;
    // As TryGetTimeSpan; out of range, logs an error and gives zero.
    engine::TimeSpan TimeSpan() const;

    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
};

}  // namespace Vorn::Serialization
