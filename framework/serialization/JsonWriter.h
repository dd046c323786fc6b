#pragma once
// Writes the value model as the stored dialect: compact, members in map order, names raw,
// strings escaped the dialect's way, objects reached twice written once with "$id" and then
// as {"$ref":"n"}. Refuses (with an error) what would not read back: member names holding a
// double quote, a backslash or a control character, the reserved names "$id" and "$ref",
// reference cycles and nesting deeper than kJsonMaxDepth.

#include <string>
#include <string_view>

#include "framework/serialization/JsonResult.h"
#include "framework/serialization/JsonValue.h"

namespace Vorn::Serialization {

class JsonWriter {
public:
    static JsonResult<std::string> Write(const JsonValue& value);

    // A quoted string: UTF-8 decoded, UTF-16 units above 127 as \uXXXX, invalid UTF-8 as
    // U+FFFD, the escapes \" \\ \a \b \f \n \r \t \0, every other character unchanged.
    static void AppendString(std::string& out, std::string_view utf8);
    // Whether a text may be written raw as a member name or map key.
    static JsonStatus CheckMemberName(std::string_view name);
};

}  // namespace Vorn::Serialization
