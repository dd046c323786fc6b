#pragma once
// The number texts of the stored dialect. Doubles: general form with at most 15 significant
// digits, exponent form ("1E+15", "1E-05") from exponent 15 up and from -5 down, ".0" added to
// texts without a point or exponent, "NaN", "Infinity", "-Infinity". Floats: rounded to 7
// significant digits first, then written as a double (float max, float lowest and non-finite
// values skip the rounding).

#include <cstdint>
#include <string>
#include <string_view>

namespace Vorn::Serialization {

void AppendJsonDouble(std::string& out, double value);
void AppendJsonFloat(std::string& out, float value);
void AppendJsonInteger(std::string& out, std::int64_t value);
void AppendJsonUnsigned(std::string& out, std::uint64_t value);

// The shortest digits that read back to the same double, in the same notation but without the
// ".0": "100000", "0.30000000000000004", "1E+15", "1E-05", "NaN". For stored texts that must
// keep every bit of a value.
void AppendShortestDouble(std::string& out, double value);

// Whether a number text (the dialect's grammar) stands for a magnitude no larger than that of
// the largest double's own stored text, "1.79769313486232E+308", which its 15 digits round
// beyond the double range.
bool IsAtMostLargestStoredDouble(std::string_view number);

// The float as the double that its 7-digit decimal form stands for.
double FloatToStoredDouble(float value);

}  // namespace Vorn::Serialization
