#pragma once
// Writes the value model as the stored dialect: compact, members in map order, names raw,
// strings escaped the dialect's way, objects reached twice written once with "$id" and then
// as {"$ref":"n"}. A member whose name would not read back (a double quote, a backslash or a
// control character in it, or the reserved "$id" and "$ref") is left out and the rest written.
// Refuses (with an error) reference cycles and nesting deeper than kJsonMaxDepth.

#include <string>
#include <string_view>

#include "framework/serialization/JsonLeftOut.h"
#include "framework/serialization/JsonResult.h"
#include "framework/serialization/JsonValue.h"

namespace Vorn::Serialization {

class JsonWriter {
public:
    // What was left out is added to leftOut when given.
    static JsonResult<std::string> Write(const JsonValue& value, JsonLeftOut* leftOut = nullptr);

    // A quoted string: UTF-8 decoded, UTF-16 units above 127 as \uXXXX, invalid UTF-8 as
    // U+FFFD, the escapes \" \\ \a \b \f \n \r \t \0, every other character unchanged.
    static void AppendString(std::string& out, std::string_view utf8);
};

}  // namespace Vorn::Serialization
