/*
 * Moves single values between typed memory behind a void pointer and JsonValue, picking the C++
 * type at run time by comparing type_index values. Reading converts first and assigns to the
 * target only on success, so a failed read leaves the old value in place. Date-times travel as
 * text, and their parser hands one position through small readers, each starting where the last
 * one stopped. No state is kept between calls.
 */
#include "framework/serialization/ScalarCodec.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "framework/serialization/JsonConvert.h"

namespace Vorn::Serialization {

namespace {

// Matches the exact type only: an enum does not match its underlying integer, nor a derived class
// its base.
template <class T>
bool Is(std::type_index type) {
    return type == std::type_index(typeid(T));
}

// out must point to a constructed T, because the value is assigned over it and not built in raw
// memory.
template <class T>
JsonStatus Store(JsonResult<T> converted, void* out) {
    if (!converted) return JsonError{converted.Error()};
    *static_cast<T*>(out) = std::move(converted).Value();
    return JsonDone{};
}

// ---- Date-time text: "yyyy-MM-ddTHH:mm:ss", an optional fraction, and an optional "Z" or
// "+hh:mm"/"-hh:mm" offset, which is taken away so that the value is the UTC time.

bool ReadDigits(std::string_view text, std::size_t& position, std::size_t count, int& value) {
    // Checked before the end pointer is formed, which would otherwise lie beyond the text.
    if (position + count > text.size()) return false;
    const char* begin = text.data() + position;
    const auto parsed = std::from_chars(begin, begin + count, value);
    // The number must fill the whole width: "5-" read with count 2 stops after one character and
    // fails, so "2024-5-01" is refused.
    if (parsed.ec != std::errc{} || parsed.ptr != begin + count) return false;
    position += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& position, char c) {
    if (position >= text.size() || text[position] != c) return false;
    ++position;
    return true;
}

// Zero when there is no point, nullopt when a point has no digit after it.
std::optional<std::int64_t> ReadFractionTicks(std::string_view text, std::size_t& position) {
    if (position >= text.size() || text[position] != '.') return 0;
    ++position;
    std::int64_t ticks = 0;
    std::int64_t scale = engine::TimeSpan::TicksPerSecond;
    const std::size_t start = position;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
        // Each digit weighs a tenth of the one before: ".25" adds 2 tenths and 5 hundredths of
        // TicksPerSecond. Once scale reaches 0, further digits are accepted but add nothing.
        scale /= 10;
        ticks += (text[position] - '0') * scale;
        ++position;
    }
    if (position == start) return std::nullopt;
    return ticks;
}

// The result is local time minus UTC, so the caller subtracts it: "13:04:09+02:00" becomes
// 11:04:09, and with "-02:00" it becomes 15:04:09.
std::optional<std::int64_t> ReadOffsetTicks(std::string_view text, std::size_t& position) {
    if (position == text.size()) return 0;
    if (text[position] == 'Z') {
        ++position;
        return 0;
    }
    if (text[position] != '+' && text[position] != '-') return std::nullopt;
    const int sign = text[position] == '-' ? -1 : 1;
    ++position;
    int hours = 0;
    int minutes = 0;
    if (!ReadDigits(text, position, 2, hours) || !Expect(text, position, ':') ||
        !ReadDigits(text, position, 2, minutes) || hours > 14 || minutes > 59) {
        return std::nullopt;
    }
    return sign * (hours * engine::TimeSpan::TicksPerHour + minutes * engine::TimeSpan::TicksPerMinute);
}

std::optional<engine::DateTime> ParseDateTime(std::string_view text) {
    std::size_t position = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, position, 4, year) || !Expect(text, position, '-') || !ReadDigits(text, position, 2, month) ||
        !Expect(text, position, '-') || !ReadDigits(text, position, 2, day) || !Expect(text, position, 'T') ||
        !ReadDigits(text, position, 2, hour) || !Expect(text, position, ':') ||
        !ReadDigits(text, position, 2, minute) || !Expect(text, position, ':') ||
        !ReadDigits(text, position, 2, second)) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> fraction = ReadFractionTicks(text, position);
    // A bad fraction leaves the offset empty too, so the next test covers both; it also refuses
    // text left over, such as anything after "Z".
    const std::optional<std::int64_t> offset = fraction ? ReadOffsetTicks(text, position) : std::nullopt;
    if (!offset || position != text.size()) return std::nullopt;
    // The readers check widths, not calendar ranges; a month of 13 gets this far and is left to
    // TryCreate.
    const std::optional<engine::DateTime> local = engine::DateTime::TryCreate(year, month, day, hour, minute, second);
    if (!local) return std::nullopt;
    const std::int64_t ticks = local->Ticks() + *fraction - *offset;
    // Tested after the shift, since an offset can push a valid local time past either end of the
    // range.
    if (ticks < 0 || ticks > engine::DateTime::MaxTicks) return std::nullopt;
    return engine::DateTime(ticks);
}

JsonStatus ReadDateTime(const JsonValue& json, void* out) {
    JsonResult<std::string> text = ToString(json);
    if (!text) return JsonError{text.Error()};
    const std::optional<engine::DateTime> parsed = ParseDateTime(text.Value());
    if (!parsed) return MakeJsonError("The text \"" + text.Value() + "\" is not a date and time.");
    *static_cast<engine::DateTime*>(out) = *parsed;
    return JsonDone{};
}

}  // namespace

// Keep this list in step with Write and Read: both treat whatever their tests do not match as a
// DateTime, so a type added only here would be cast wrongly.
bool ScalarCodec::Handles(std::type_index type) {
    return Is<bool>(type) || Is<std::int32_t>(type) || Is<std::int64_t>(type) || Is<std::uint32_t>(type) ||
           Is<std::uint64_t>(type) || Is<float>(type) || Is<double>(type) || Is<std::string>(type) ||
           Is<engine::DateTime>(type);
}

JsonValue ScalarCodec::Write(std::type_index type, const void* value) {
    if (Is<bool>(type)) return JsonValue(*static_cast<const bool*>(value));
    if (Is<std::int32_t>(type)) return JsonValue(*static_cast<const std::int32_t*>(value));
    if (Is<std::int64_t>(type)) return JsonValue(*static_cast<const std::int64_t*>(value));
    if (Is<std::uint32_t>(type)) return JsonValue(*static_cast<const std::uint32_t*>(value));
    if (Is<std::uint64_t>(type)) return JsonValue(*static_cast<const std::uint64_t*>(value));
    if (Is<float>(type)) return JsonValue(*static_cast<const float*>(value));
    if (Is<double>(type)) return JsonValue(*static_cast<const double*>(value));
    if (Is<std::string>(type)) return JsonValue(*static_cast<const std::string*>(value));
    return JsonValue(static_cast<const engine::DateTime*>(value)->ToString());
}

JsonStatus ScalarCodec::Read(std::type_index type, const JsonValue& json, void* out) {
    if (Is<bool>(type)) return Store(ToBool(json), out);
    if (Is<std::int32_t>(type)) return Store(ToInteger<std::int32_t>(json), out);
    if (Is<std::int64_t>(type)) return Store(ToInteger<std::int64_t>(json), out);
    if (Is<std::uint32_t>(type)) return Store(ToInteger<std::uint32_t>(json), out);
    if (Is<std::uint64_t>(type)) return Store(ToInteger<std::uint64_t>(json), out);
    if (Is<float>(type)) return Store(ToFloat(json), out);
    if (Is<double>(type)) return Store(ToDouble(json), out);
    if (Is<std::string>(type)) return Store(ToString(json), out);
    return ReadDateTime(json, out);
}

}  // namespace Vorn::Serialization
