#pragma once
// Parameter and field values as the analytics modules compare and log them: by their JSON
// text, so numbers, texts, enumerations and lists are alike when their contents are.

#include <string>

#include "engine/reflection/ValueShape.h"
#include "framework/serialization/BoxedValue.h"
#include "framework/serialization/JsonResult.h"

namespace Vorn::Analytics {

class AnalyticsValues {
public:
    AnalyticsValues() = delete;

    static Serialization::JsonResult<std::string> Json(const Serialization::BoxedValue& value);
    // Texts as they are, "null" for a null value, anything else as its JSON text.
    static std::string Text(const Serialization::BoxedValue& value);
    // Both null, or boxed as the same type with the same JSON text.
    static bool Equal(const Serialization::BoxedValue& a, const Serialization::BoxedValue& b);
    // Two values of one shape; a value that cannot be written equals nothing.
    static bool Equal(const engine::ValueShape& shape, const void* a, const void* b);
};

}  // namespace Vorn::Analytics
