/*
 * Joins fixed wording, the name as JsonWriter writes strings, and the reason, which goes in
 * verbatim with no escaping.
 */
#include "framework/serialization/JsonLeftOut.h"

#include "framework/serialization/JsonWriter.h"

namespace Vorn::Serialization {

std::string LeftOutEntry(std::string_view name, std::string_view reason) {
    std::string message = "the entry ";
    JsonWriter::AppendString(message, name);
    message.append(" is left out: ").append(reason);
    return message;
}

}  // namespace Vorn::Serialization
