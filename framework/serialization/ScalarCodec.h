#pragma once
// The leaf kinds that are written as plain JSON values: bool, the integer widths, float,
// double, string and the calendar date-time (an ISO 8601 string, "2024-05-01T13:04:09").

#include <typeindex>

#include "framework/serialization/JsonResult.h"
#include "framework/serialization/JsonValue.h"

namespace Vorn::Serialization {

class ScalarCodec {
public:
    static bool Handles(std::type_index type);
    // Both need a type that Handles() accepts.
    static JsonValue Write(std::type_index type, const void* value);
    static JsonStatus Read(std::type_index type, const JsonValue& json, void* out);
};

}  // namespace Vorn::Serialization
