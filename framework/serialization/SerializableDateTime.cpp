/*
 * Keeps a date and time as six separate integers and builds the engine's DateTime from them on
 * request. Values below a field's lowest are raised, while values that are too high stay as they
 * are until the conversion refuses them. Reading can therefore change the record.
 */
#include "framework/serialization/SerializableDateTime.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace Vorn::Serialization {

SerializableDateTime::SerializableDateTime(engine::DateTime dateTime) {
    SetSerializableFields(dateTime.Year(), dateTime.Month(), dateTime.Day(), dateTime.Hour(), dateTime.Minute(),
                          dateTime.Second());
}

SerializableDateTime::SerializableDateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                                           std::int32_t minute, std::int32_t second) {
    SetSerializableFields(year, month, day, hour, minute, second);
}

void SerializableDateTime::SetSerializableFields(std::int32_t year, std::int32_t month, std::int32_t day,
                                                 std::int32_t hour, std::int32_t minute, std::int32_t second) {
    this->year = std::max(year, 1);
    this->month = std::max(month, 1);
    this->day = std::max(day, 1);
    this->hour = std::max(hour, 0);
    this->minute = std::max(minute, 0);
    this->second = std::max(second, 0);
}

// The date parts are raised again here because zeros may have reached them without the setter:
// 0/0/0 becomes day 1 of month 1, year 1. Zero is already valid for the time parts.
std::optional<engine::DateTime> SerializableDateTime::TryGetDateTime() {
    year = std::max(year, 1);
    month = std::max(month, 1);
    day = std::max(day, 1);
    return engine::DateTime::TryCreate(year, month, day, hour, minute, second);
}

// A caller that must tell failure from a real default date needs TryGetDateTime, as here only the
// log shows it.
engine::DateTime SerializableDateTime::DateTime() {
    if (std::optional<engine::DateTime> made = TryGetDateTime()) return *made;
    engine::Log::Error("SerializableDateTime: " + ToString() + " is not a calendar date and time; using " +
                       engine::DateTime().ToString() + " instead");
    return engine::DateTime();
}

std::string SerializableDateTime::ToString() const {
    // Six 32-bit numbers of up to 11 characters, five separators and the terminator need 72 bytes
    // at most.
    char text[96];
    std::snprintf(text, sizeof(text), "%02d/%02d/%04d %02d:%02d:%02d", day, month, year, hour, minute, second);
    return text;
}

}  // namespace Vorn::Serialization
