/*
 * Turns a possibly null list of bool into JSON text and back, and copies it. Write builds a JSON
 * array item by item, while Read accepts only JSON null or an array of booleans. A failed read
 * returns an error, not a partial list.
 */
#include "framework/save/SaveValueCodec.h"

#include <memory>

#include "framework/serialization/JsonReader.h"
#include "framework/serialization/JsonValue.h"
#include "framework/serialization/JsonWriter.h"

namespace Vorn::Save {

using Serialization::JsonResult;
using Codec = SaveValueCodec<std::vector<bool>>;

JsonResult<std::string> Codec::Write(const Held& value) {
    // Null gives empty text, an empty list gives an empty JSON array, so the two stay distinct.
    if (!value) return std::string();
    Serialization::JsonArray items;
    items.reserve(value->size());
    for (bool item : *value) items.emplace_back(item);
    return Serialization::JsonWriter::Write(Serialization::JsonValue(std::move(items)));
}

JsonResult<Codec::Held> Codec::Read(std::string_view text) {
    JsonResult<Serialization::JsonValue> parsed = Serialization::JsonReader::Read(text);
    if (!parsed) return Serialization::JsonError{parsed.Error()};
    if (parsed.Value().IsNull()) return Held();
    const Serialization::JsonArray* items = parsed.Value().AsArray();
    if (!items) return Serialization::MakeJsonError("Expected an array.");
    auto list = std::make_shared<std::vector<bool>>();
    for (const Serialization::JsonValue& item : *items) {
        // One wrong item fails the whole read: [true,"x"] yields no list.
        const bool* flag = item.AsBool();
        if (!flag) return Serialization::MakeJsonError("Expected true or false in a list of bool.");
        list->push_back(*flag);
    }
    return list;
}

JsonResult<Codec::Held> Codec::Copy(const Held& value) {
    if (!value) return Held();
    // A new vector, so later edits to the original do not reach the copy.
    return std::make_shared<std::vector<bool>>(*value);
}

}  // namespace Vorn::Save
