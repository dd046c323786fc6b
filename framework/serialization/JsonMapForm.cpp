/*
 * Builds and walks the stored forms of a map. MakeKeyValueEntry shapes one item and
 * MakeKeyValueMap wraps the collected items; ForEachMapEntry picks a walker by JSON kind, so one
 * visitor serves both forms. An error from the visitor is passed up unchanged.
 */
#include "framework/serialization/JsonMapForm.h"

#include "framework/serialization/JsonTypeAnnotation.h"

namespace Vorn::Serialization {

JsonValue MakeKeyValueEntry(JsonValue key, JsonValue value) {
    JsonObject entry;
    entry.Set(kJsonKeyMember, std::move(key));
    entry.Set(kJsonValueMember, std::move(value));
    return JsonValue(std::move(entry));
}

JsonValue MakeKeyValueMap(JsonArray entries) {
    if (entries.empty()) return JsonValue::MakeObject();
    return JsonValue(std::move(entries));
}

namespace {

JsonStatus VisitObjectForm(const JsonObject& object, const JsonMapVisitor& visit) {
    for (const auto& [name, value] : object) {
        if (IsReservedMemberName(name)) continue;
        if (JsonStatus visited = visit(JsonValue(name), value); !visited) return visited;
    }
    return JsonDone{};
}

// Entries ahead of a malformed one have already been visited when the error comes back.
JsonStatus VisitArrayForm(const JsonArray& entries, const JsonMapVisitor& visit) {
    for (const JsonValue& item : entries) {
        const JsonObject* entry = item.AsObject();
        // An item that is not an object leaves both pointers null, so one test covers it and a
        // missing member.
        const JsonValue* key = entry ? entry->Find(kJsonKeyMember) : nullptr;
        const JsonValue* value = entry ? entry->Find(kJsonValueMember) : nullptr;
        if (!key || !value) return MakeJsonError("A map entry must be an object with \"Key\" and \"Value\".");
        if (JsonStatus visited = visit(*key, *value); !visited) return visited;
    }
    return JsonDone{};
}

}  // namespace

JsonStatus ForEachMapEntry(const JsonValue& map, const JsonMapVisitor& visit) {
    // The kind alone decides: {"Key":1,"Value":2} at this level is two entries, not one.
    if (const JsonObject* object = map.AsObject()) return VisitObjectForm(*object, visit);
    if (const JsonArray* entries = map.AsArray()) return VisitArrayForm(*entries, visit);
    return MakeJsonError("Expected a map (an object or an array of Key/Value objects).");
}

}  // namespace Vorn::Serialization
