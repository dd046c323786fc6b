#include "framework/serialization/SerializableTimeSpan.h"

#include <string>

#include "engine/core/Log.h"

namespace Vorn::Serialization {

SerializableTimeSpan SerializableTimeSpan::FromTimeSpan(engine::TimeSpan timeSpan) {
    return SerializableTimeSpan(timeSpan.Days(), timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds());
}

std::optional<engine::TimeSpan> SerializableTimeSpan::TryGetTimeSpan() const {
    // Four 32-bit parts in seconds cannot overflow 64 bits; only the tick scale can.
    const std::int64_t totalSeconds =
        std::int64_t{days} * 86'400 + std::int64_t{hours} * 3'600 + std::int64_t{minutes} * 60 + std::int64_t{seconds};
    constexpr std::int64_t kLimit = INT64_MAX / engine::TimeSpan::TicksPerSecond;
    if (totalSeconds > kLimit || totalSeconds < -kLimit) return std::nullopt;
    return engine::TimeSpan(totalSeconds * engine::TimeSpan::TicksPerSecond);
}

engine::TimeSpan SerializableTimeSpan::TimeSpan() const {
    if (std::optional<engine::TimeSpan> span = TryGetTimeSpan()) return *span;
    engine::Log::Error("SerializableTimeSpan: " + std::to_string(days) + " days, " + std::to_string(hours) +
                       " hours, " + std::to_string(minutes) + " minutes and " + std::to_string(seconds) +
                       " seconds is beyond the range of a time span; using zero instead");
    return engine::TimeSpan::Zero();
}

}  // namespace Vorn::Serialization
