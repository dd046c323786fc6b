#pragma once
// A date and time stored as six whole numbers. Made from components or a date-time, the date
// parts are at least 1 and the time parts at least 0; read from stored text, absent parts are 0
// until DateTime() raises the date parts to 1.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflection/Reflected.h"
#include "engine/reflection/ZeroInit.h"
#include "engine/time/DateTime.h"

namespace engine {
class TypeRegistry;
}

namespace Vorn::Serialization {

class SerializableDateTime : public engine::Reflected {
    VORN_CLASS(SerializableDateTime, engine::Reflected)
public:
    // As read from stored text: every field zero, also when held inside another record.
    explicit SerializableDateTime(engine::ZeroInit) : year(0), month(0), day(0), hour(0), minute(0), second(0) {}
    explicit SerializableDateTime(engine::DateTime dateTime);
    SerializableDateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                         std::int32_t minute, std::int32_t second);

    // Raises year, month and day to at least 1 (kept), then builds the date-time; nullopt when a
    // part is beyond its calendar range (month 13, hour 24, 31 April).
    std::optional<engine::DateTime> TryGetDateTime();
    // As TryGetDateTime; out of range, logs an error and gives the default date-time.
    engine::DateTime DateTime();
    // Day/month/year and 24-hour time, for log lines: "01/05/2024 13:04:09".
    std::string ToString() const;

    std::int32_t Year() const { return year; }
    std::int32_t Month() const { return month; }
    std::int32_t Day() const { return day; }
    std::int32_t Hour() const { return hour; }
    std::int32_t Minute() const { return minute; }
    std::int32_t Second() const { return second; }

private:
    friend void RegisterSerializationTypes(engine::TypeRegistry& registry);

    void SetSerializableFields(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                               std::int32_t minute, std::int32_t second);

    std::int32_t year = 1;
    std::int32_t month = 1;
    std::int32_t day = 1;
    std::int32_t hour = 1;
    std::int32_t minute = 1;
    std::int32_t second = 1;
};

}  // namespace Vorn::Serialization
