#pragma once
// Enumeration values in the stored dialect: a value is written as its registered name, a set of
// flags as the names it is made of, in value order, joined by "," ("Read,Write"). A value that no
// names make up is written as its number. Reading takes the names (around "," spaces too), a
// number, or a text holding a number, as map keys in the object form are.

#include <string>

#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueShape.h"
#include "framework/serialization/JsonResult.h"
#include "framework/serialization/JsonValue.h"

namespace Vorn::Serialization {

class EnumCodec {
public:
    // Each needs a type that IsEnum() and the shape of its C++ type.
    static JsonValue Write(const engine::TypeInfo& type, const engine::ValueShape& shape, const void* value);
    // The written form as text: the names, or the number's digits.
    static std::string WriteText(const engine::TypeInfo& type, const engine::ValueShape& shape, const void* value);
    static JsonStatus Read(const engine::TypeInfo& type, const engine::ValueShape& shape, const JsonValue& json,
                           void* out);
};

}  // namespace Vorn::Serialization
