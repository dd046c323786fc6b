#pragma once
// Checked conversions from the value model to C++ values. A number converts to any number
// type (a double into an integer rounds to nearest, ties to even); a value outside the target
// type's range, a non-finite double into an integer, or the wrong JSON kind is an error.
// bool and string need that very kind.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "framework/serialization/JsonResult.h"
#include "framework/serialization/JsonValue.h"

namespace Vorn::Serialization {

namespace Detail {
JsonError NotKind(const JsonValue& value, std::string_view wanted);
JsonError OutOfRange(std::string_view number, int bits, bool isSigned);
std::string NumberText(const JsonValue& value);
}  // namespace Detail

template <std::integral T>
requires(!std::same_as<T, bool>) JsonResult<T> ToInteger(const JsonValue& value) {
    using Limits = std::numeric_limits<T>;
    const auto outOfRange = [&] {
        return Detail::OutOfRange(Detail::NumberText(value), Limits::digits + Limits::is_signed, Limits::is_signed);
    };
    if (const std::int64_t* integer = value.AsInteger()) {
        if constexpr (Limits::is_signed) {
            if (*integer < static_cast<std::int64_t>(Limits::min()) ||
                *integer > static_cast<std::int64_t>(Limits::max()))
                return outOfRange();
        } else {
            if (*integer < 0 || static_cast<std::uint64_t>(*integer) > static_cast<std::uint64_t>(Limits::max()))
                return outOfRange();
        }
        return static_cast<T>(*integer);
    }
    if (const std::uint64_t* large = value.AsUnsigned()) {
        if (*large > static_cast<std::uint64_t>(Limits::max())) return outOfRange();
        return static_cast<T>(*large);
    }
    if (const double* number = value.AsDouble()) {
        const double rounded = std::nearbyint(*number);
        // The bounds are powers of two, so they are exact as doubles.
        const double upper = std::ldexp(1.0, Limits::digits);
        const double lower = Limits::is_signed ? -upper : 0.0;
        if (!(rounded >= lower && rounded < upper)) return outOfRange();
        return static_cast<T>(rounded);
    }
    return Detail::NotKind(value, "an integer");
}

JsonResult<double> ToDouble(const JsonValue& value);
// Doubles beyond the float range become infinite, as a narrowing conversion does.
JsonResult<float> ToFloat(const JsonValue& value);
JsonResult<bool> ToBool(const JsonValue& value);
JsonResult<std::string> ToString(const JsonValue& value);

// A map key that was stored as a member name, read as an integer key ("3" → 3).
JsonResult<std::int64_t> ParseIntegerKey(std::string_view key);

}  // namespace Vorn::Serialization
