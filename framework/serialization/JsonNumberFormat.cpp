#include "framework/serialization/JsonNumberFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Vorn::Serialization {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

template <class Number>
void AppendDecimal(std::string& out, Number value) {
    char buffer[24];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, written.ptr);
}

}  // namespace

void AppendJsonDouble(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    // printf's %G uses the same exponent thresholds and exponent width as the general form.
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, kDoubleDigits);
    bool hasPointOrExponent = false;
    for (char* c = buffer; c != written.ptr; ++c) {
        if (*c == 'e') *c = 'E';
        if (*c == '.' || *c == 'E') hasPointOrExponent = true;
    }
    out.append(buffer, written.ptr);
    if (!hasPointOrExponent) out += ".0";
}

double FloatToStoredDouble(float value) {
    if (!std::isfinite(value) || value == std::numeric_limits<float>::max() ||
        value == std::numeric_limits<float>::lowest()) {
        return value;
    }
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, kFloatDigits);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

void AppendJsonFloat(std::string& out, float value) { AppendJsonDouble(out, FloatToStoredDouble(value)); }

void AppendJsonInteger(std::string& out, std::int64_t value) { AppendDecimal(out, value); }

void AppendJsonUnsigned(std::string& out, std::uint64_t value) { AppendDecimal(out, value); }

}  // namespace Vorn::Serialization
