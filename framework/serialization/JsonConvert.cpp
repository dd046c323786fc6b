/*
 * Converts parsed JSON values to plain C++ types, widening integers to floating point but never
 * turning text or booleans into numbers or back. A mismatch comes back as an error worded by the
 * shared helpers in Detail. The float conversion goes through the double one, so both accept the
 * same inputs and report the same mismatch.
 */
#include "framework/serialization/JsonConvert.h"

#include <charconv>

#include "framework/serialization/JsonNumberFormat.h"

namespace Vorn::Serialization {

namespace {

std::string_view KindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
            return "a boolean";
        case JsonKind::Integer:
        case JsonKind::Unsigned:
            return "an integer";
        case JsonKind::Double:
        case JsonKind::Float:
            return "a number";
        case JsonKind::String:
            return "a string";
        case JsonKind::Array:
            return "an array";
        case JsonKind::Object:
            return "an object";
    }
    return "a value";
}

}  // namespace

namespace Detail {

JsonError NotKind(const JsonValue& value, std::string_view wanted) {
    return MakeJsonError("Expected " + std::string(wanted) + " but found " + std::string(KindName(value.Kind())) + ".");
}

JsonError OutOfRange(std::string_view number, int bits, bool isSigned) {
    return MakeJsonError("The value " + std::string(number) + " is outside the range of a " + std::to_string(bits) +
                         "-bit " + (isSigned ? "signed" : "unsigned") + " integer.");
}

// Tries the number forms in turn; a value that is none of them gives an empty text.
std::string NumberText(const JsonValue& value) {
    std::string text;
    if (const std::int64_t* integer = value.AsInteger())
        AppendJsonInteger(text, *integer);
    else if (const std::uint64_t* large = value.AsUnsigned())
        AppendJsonUnsigned(text, *large);
    else if (const double* number = value.AsDouble())
        AppendJsonDouble(text, *number);
    return text;
}

}  // namespace Detail

JsonResult<double> ToDouble(const JsonValue& value) {
    if (const double* number = value.AsDouble()) return *number;
    // Above 2^53 not every integer has its own double: 9007199254740993 becomes 9007199254740992.
    if (const std::int64_t* integer = value.AsInteger()) return static_cast<double>(*integer);
    if (const std::uint64_t* large = value.AsUnsigned()) return static_cast<double>(*large);
    return Detail::NotKind(value, "a number");
}

JsonResult<float> ToFloat(const JsonValue& value) {
    JsonResult<double> number = ToDouble(value);
    if (!number) return JsonError{number.Error()};
    const double wide = number.Value();
    // Rounded to the nearest float: the largest float's own stored text lies a little above it
    // and must read back as that float; only half a step beyond it is infinity.
    constexpr float largest = std::numeric_limits<float>::max();
    // The largest float is 2^128 - 2^104 and the next step would be 2^128, so this is their
    // midpoint, exact in a double.
    const double overflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    // Casting a finite double beyond the float range is undefined, so those are settled here; NaN
    // and infinities go on to the cast.
    if (std::isfinite(wide) && std::fabs(wide) > largest) {
        // The midpoint itself already goes to infinity; 3.5e38 does as well, and -3.5e38 gives
        // negative infinity.
        const float bound = std::fabs(wide) >= overflow ? std::numeric_limits<float>::infinity() : largest;
        return std::signbit(wide) ? -bound : bound;
    }
    return static_cast<float>(wide);
}

JsonResult<bool> ToBool(const JsonValue& value) {
    if (const bool* flag = value.AsBool()) return *flag;
    return Detail::NotKind(value, "a boolean");
}

JsonResult<std::string> ToString(const JsonValue& value) {
    if (const std::string* text = value.AsString()) return *text;
    return Detail::NotKind(value, "a string");
}

JsonResult<std::int64_t> ParseIntegerKey(std::string_view key) {
    std::int64_t number = 0;
    const auto parsed = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be used up, so "12ab" fails although 12 was parsed; digits too large for
    // 64 bits fail through the error code.
    if (key.empty() || parsed.ec != std::errc{} || parsed.ptr != key.data() + key.size()) {
        return MakeJsonError("The key \"" + std::string(key) + "\" is not an integer.");
    }
    return number;
}

}  // namespace Vorn::Serialization
