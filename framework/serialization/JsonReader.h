#pragma once
// Reads the stored dialect into the value model: standard JSON plus the numbers NaN, Infinity
// and -Infinity, the escapes \a and \0, and raw control characters inside strings. A number
// with ".", "e" or "E" is a Double, any other an Integer (an Unsigned above the signed 64-bit
// range). "$id" members are taken out and "$ref" objects become the node they name, so shared
// objects come back shared. Any input gives a value or an error message, never more nesting
// than kJsonMaxDepth and never more memory than a small multiple of the text.

#include <string_view>

#include "framework/serialization/JsonResult.h"
#include "framework/serialization/JsonValue.h"

namespace Vorn::Serialization {

class JsonReader {
public:
    static JsonResult<JsonValue> Read(std::string_view text);
};

}  // namespace Vorn::Serialization
