#pragma once
// The two stored forms of a map: an object (one member per entry, keys that write as strings)
// or an array of {"Key":key,"Value":value} objects (any other key type). An empty map is {}
// in either form.

#include <functional>
#include <string_view>

#include "framework/serialization/JsonResult.h"
#include "framework/serialization/JsonValue.h"

namespace Vorn::Serialization {

inline constexpr std::string_view kJsonKeyMember = "Key";
inline constexpr std::string_view kJsonValueMember = "Value";

JsonValue MakeKeyValueEntry(JsonValue key, JsonValue value);
// The array form, or {} when there are no entries.
JsonValue MakeKeyValueMap(JsonArray entries);

using JsonMapVisitor = std::function<JsonStatus(const JsonValue& key, const JsonValue& value)>;

// Calls visit for each entry in stored order, stopping at its first error. In the object form
// the key is a string value and members whose names begin with "$" are skipped.
JsonStatus ForEachMapEntry(const JsonValue& map, const JsonMapVisitor& visit);

}  // namespace Vorn::Serialization
