/*
 * Adds a type name to a JSON value and later splits the value into name and content again;
 * ReadTypeAnnotation accepts both shapes that WithTypeName makes, but leaves "$type" among an
 * object's own members.
 */
#include "framework/serialization/JsonTypeAnnotation.h"

namespace Vorn::Serialization {

bool IsReservedMemberName(std::string_view name) { return !name.empty() && name.front() == '$'; }

JsonValue WithTypeName(JsonValue value, std::string_view typeName) {
    if (JsonObject* object = value.AsObject()) {
        object->Set(kJsonTypeMember, JsonValue(typeName));
        return value;
    }
    JsonObject wrapper;
    wrapper.Set(kJsonContentMember, std::move(value));
    wrapper.Set(kJsonTypeMember, JsonValue(typeName));
    return JsonValue(std::move(wrapper));
}

JsonResult<JsonTypeAnnotation> ReadTypeAnnotation(const JsonValue& value) {
    const JsonObject* object = value.AsObject();
    if (!object) return JsonTypeAnnotation{{}, &value};
    JsonTypeAnnotation annotation{{}, &value};
    if (const JsonValue* type = object->Find(kJsonTypeMember)) {
        const std::string* name = type->AsString();
        if (!name) return MakeJsonError("\"$type\" must be a string.");
        annotation.typeName = *name;
    }
    if (const JsonValue* content = object->Find(kJsonContentMember)) {
        // A "$content" object must hold exactly the known members: 1 when "$type" is missing,
        // otherwise 2. Contains is asked as well because an empty "$type" string leaves typeName
        // empty yet still counts as a member.
        const std::size_t expected = annotation.typeName.empty() && !object->Contains(kJsonTypeMember) ? 1 : 2;
        if (object->Size() != expected)
            return MakeJsonError("An object with \"$content\" may hold only \"$type\" beside it.");
        annotation.content = content;
    }
    return annotation;
}

}  // namespace Vorn::Serialization
