#pragma once
// The number texts of the stored dialect. Doubles: general form with at most 15 significant
// digits, exponent form ("1E+15", "1E-05") from exponent 15 up and from -5 down, ".0" added to
// texts without a point or exponent, "NaN", "Infinity", "-Infinity". Floats: rounded to 7
// significant digits first, then written as a double (float max, float lowest and non-finite
// values skip the rounding).

#include <cstdint>
#include <string>

namespace Vorn::Serialization {

void AppendJsonDouble(std::string& out, double value);
void AppendJsonFloat(std::string& out, float value);
void AppendJsonInteger(std::string& out, std::int64_t value);
void AppendJsonUnsigned(std::string& out, std::uint64_t value);

// The float as the double that its 7-digit decimal form stands for.
double FloatToStoredDouble(float value);

}  // namespace Vorn::Serialization
