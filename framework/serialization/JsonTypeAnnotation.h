#pragma once
// Type annotations of values held as plain objects: an object gets a "$type" member after its
// own members; any other value is wrapped as {"$content":value,"$type":name}. Member names
// that begin with "$" belong to the codec ("$type", "$content", "$id", "$ref").

#include <string_view>

#include "framework/serialization/JsonResult.h"
#include "framework/serialization/JsonValue.h"

namespace Vorn::Serialization {

inline constexpr std::string_view kJsonTypeMember = "$type";
inline constexpr std::string_view kJsonContentMember = "$content";

bool IsReservedMemberName(std::string_view name);

// An object that already carries "$type" has it replaced in place.
JsonValue WithTypeName(JsonValue value, std::string_view typeName);

struct JsonTypeAnnotation {
    std::string_view typeName;  // empty when the value carries none
    const JsonValue* content;   // the "$content" member, or the value itself
};

// Points into value, which must outlive the result. Errors: a "$type" that is not a string,
// a "$content" object that holds other members.
JsonResult<JsonTypeAnnotation> ReadTypeAnnotation(const JsonValue& value);

}  // namespace Vorn::Serialization
