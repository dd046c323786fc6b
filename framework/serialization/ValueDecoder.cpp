#include "framework/serialization/ValueDecoder.h"

#include <cstdint>
#include <string>

#include "engine/reflection/TypeRegistry.h"
#include "framework/serialization/BoxedValue.h"
#include "framework/serialization/EnumCodec.h"
#include "framework/serialization/JsonConvert.h"
#include "framework/serialization/JsonLimits.h"
#include "framework/serialization/JsonMapForm.h"
#include "framework/serialization/JsonTypeAnnotation.h"
#include "framework/serialization/ScalarCodec.h"
#include "framework/serialization/SerializedMembers.h"
#include "framework/serialization/ShapeLookup.h"

namespace Vorn::Serialization {

namespace {

using Kind = engine::ValueShape::Kind;

JsonResult<const engine::TypeInfo*> ResolveTypeName(std::string_view name) {
    const engine::TypeRegistry* registry = engine::CurrentTypeRegistry();
    const engine::TypeInfo* type = registry ? registry->FindByFullName(name) : nullptr;
    if (!type) return MakeJsonError("The type named in the JSON, '" + std::string(name) + "', is not a known type.");
    return type;
}

std::string NameOf(std::type_index type) {
    const engine::TypeInfo* registered = RegisteredType(type);
    return registered ? registered->FullName() : std::string(type.name());
}

JsonError CannotMake(std::type_index type) {
    return MakeJsonError("A value of the type " + NameOf(type) + " cannot be made to read into.");
}

bool IsIntegerKey(std::type_index type) {
    return type == std::type_index(typeid(std::int32_t)) || type == std::type_index(typeid(std::int64_t)) ||
           type == std::type_index(typeid(std::uint32_t)) || type == std::type_index(typeid(std::uint64_t));
}

}  // namespace

JsonStatus ValueDecoder::Decode(const JsonValue& json, const engine::ValueShape& declared, void* out,
                                std::size_t depth) {
    if (depth > kJsonMaxDepth)
        return MakeJsonError("The value is nested deeper than " + std::to_string(kJsonMaxDepth) + " levels.");
    if (declared.kind == Kind::SharedPointer) return DecodePointer(json, declared, out, depth);
    if (IsBox(declared)) return DecodeBoxed(json, out, depth);
    JsonResult<JsonTypeAnnotation> annotation = ReadTypeAnnotation(json);
    if (!annotation) return JsonError{annotation.Error()};
    const std::string_view typeName = annotation.Value().typeName;
    if (!typeName.empty() && typeName != NameOf(declared.type)) {
        return MakeJsonError("The JSON names the type '" + std::string(typeName) + "' where " + NameOf(declared.type) +
                             " is expected.");
    }
    return DecodeContent(*annotation.Value().content, declared, out, depth);
}

JsonResult<std::shared_ptr<void>> ValueDecoder::DecodeNew(const JsonValue& json, const engine::TypeInfo& type) {
    if (!type.Shape()) return MakeJsonError("The type " + type.FullName() + " cannot be read from JSON.");
    JsonResult<MadeObject> made = MakeObject(json, *type.Shape(), 0);
    if (!made) return JsonError{made.Error()};
    return std::move(made).Value().value;
}

JsonStatus ValueDecoder::DecodeContent(const JsonValue& json, const engine::ValueShape& shape, void* out,
                                       std::size_t depth) {
    switch (shape.kind) {
        case Kind::SharedPointer:
            return DecodePointer(json, shape, out, depth);
        case Kind::List:
        case Kind::FixedArray:
            return DecodeSequence(json, shape, out, depth);
        case Kind::Map:
            return DecodeMap(json, shape, out, depth);
        case Kind::Leaf:
            break;
    }
    if (IsBox(shape)) return DecodeBoxed(json, out, depth);
    if (ScalarCodec::Handles(shape.type)) return ScalarCodec::Read(shape.type, json, out);
    const engine::TypeInfo* type = RegisteredType(shape.type);
    if (!type)
        return MakeJsonError(std::string("The type ") + shape.type.name() +
                             " is not registered, so it cannot be read.");
    if (type->IsEnum()) return EnumCodec::Read(*type, shape, json, out);
    // A record held by value: read into a fresh one, so its starting values apply.
    if (!shape.assign) return CannotMake(shape.type);
    JsonResult<MadeObject> made = MakeNamed(*type, json, depth);
    if (!made) return JsonError{made.Error()};
    shape.assign(out, made.Value().value.get());
    return JsonDone{};
}

JsonStatus ValueDecoder::DecodePointer(const JsonValue& json, const engine::ValueShape& shape, void* out,
                                       std::size_t depth) {
    if (json.IsNull()) {
        shape.reset(out, nullptr);
        return JsonDone{};
    }
    JsonResult<MadeObject> made = MakeObject(json, *shape.element, depth);
    if (!made) return JsonError{made.Error()};
    if (made.Value().reflected && shape.adopt) {
        if (shape.adopt(out, made.Value().reflected)) return JsonDone{};
    } else if (made.Value().shape == shape.element) {
        shape.reset(out, made.Value().value);
        return JsonDone{};
    }
    return MakeJsonError("The object read is not a " + NameOf(shape.element->type) + ".");
}

JsonStatus ValueDecoder::DecodeBoxed(const JsonValue& json, void* out, std::size_t depth) {
    auto& box = *static_cast<BoxedValue*>(out);
    JsonResult<JsonTypeAnnotation> annotation = ReadTypeAnnotation(json);
    if (!annotation) return JsonError{annotation.Error()};
    if (annotation.Value().typeName.empty()) {
        // Without a type name only the plain JSON kinds have an obvious type.
        if (json.IsNull())
            box = BoxedValue();
        else if (const bool* flag = json.AsBool())
            box = BoxedValue::Of(*flag);
        else if (const std::int64_t* integer = json.AsInteger())
            box = BoxedValue::Of(*integer);
        else if (const std::uint64_t* large = json.AsUnsigned())
            box = BoxedValue::Of(*large);
        else if (const double* number = json.AsDouble())
            box = BoxedValue::Of(*number);
        else if (const std::string* text = json.AsString())
            box = BoxedValue::Of(*text);
        else
            return MakeJsonError("An object or array held as a plain object needs \"$type\" to be read.");
        return JsonDone{};
    }
    JsonResult<MadeObject> made = MakeObject(json, engine::ValueShapeOf<BoxedValue>(), depth);
    if (!made) return JsonError{made.Error()};
    box = BoxedValue::FromShape(*made.Value().shape, made.Value().value);
    return JsonDone{};
}

JsonResult<ValueDecoder::MadeObject> ValueDecoder::MakeObject(const JsonValue& json, const engine::ValueShape& declared,
                                                              std::size_t depth) {
    const JsonObject* node = json.NodeMayBeShared() ? json.AsObject() : nullptr;
    if (node) {
        if (auto found = made.find(node); found != made.end()) return found->second;
    }
    JsonResult<JsonTypeAnnotation> annotation = ReadTypeAnnotation(json);
    if (!annotation) return JsonError{annotation.Error()};
    const engine::TypeInfo* declaredType = IsBox(declared) ? nullptr : RegisteredType(declared.type);
    const engine::TypeInfo* type = declaredType;
    if (const std::string_view name = annotation.Value().typeName; !name.empty()) {
        JsonResult<const engine::TypeInfo*> named = ResolveTypeName(name);
        if (!named) return JsonError{named.Error()};
        type = named.Value();
        if (declaredType && !declaredType->IsAssignableFrom(*type))
            return MakeJsonError("The type '" + type->FullName() + "' named in the JSON is not a " +
                                 declaredType->FullName() + ".");
    }
    JsonResult<MadeObject> result =
        type ? MakeNamed(*type, *annotation.Value().content, depth) : MakeUnregistered(json, declared, depth);
    if (result && node) made.emplace(node, result.Value());
    return result;
}

JsonResult<ValueDecoder::MadeObject> ValueDecoder::MakeNamed(const engine::TypeInfo& type, const JsonValue& content,
                                                             std::size_t depth) {
    const engine::ValueShape* shape = type.Shape();
    if (!shape || type.IsComponent() || type.IsAbstract())
        return MakeJsonError("The type " + type.FullName() + " cannot be read from JSON.");
    MadeObject result{shape, nullptr, nullptr};
    if (shape->derivesFromReflected) {
        if (!type.CanCreate()) return CannotMake(shape->type);
        result.reflected = type.Create();
        result.value = std::shared_ptr<void>(result.reflected, type.Cast(*result.reflected));
    } else {
        result.value = shape->make ? shape->make() : nullptr;
        if (!result.value) return CannotMake(shape->type);
    }
    const bool isRecord =
        shape->kind == Kind::Leaf && !IsBox(*shape) && !ScalarCodec::Handles(shape->type) && !type.IsEnum();
    JsonStatus decoded = isRecord ? DecodeRecord(content, type, *shape, result.value.get(), depth)
                                  : DecodeContent(content, *shape, result.value.get(), depth);
    if (!decoded) return JsonError{decoded.Error()};
    return result;
}

// Values of unregistered types (lists and maps of any element) are made through their shape.
JsonResult<ValueDecoder::MadeObject> ValueDecoder::MakeUnregistered(const JsonValue& json,
                                                                    const engine::ValueShape& shape,
                                                                    std::size_t depth) {
    std::shared_ptr<void> value = shape.make ? shape.make() : nullptr;
    if (!value) return CannotMake(shape.type);
    JsonStatus decoded = DecodeContent(json, shape, value.get(), depth);
    if (!decoded) return JsonError{decoded.Error()};
    return MadeObject{&shape, std::move(value), nullptr};
}

JsonStatus ValueDecoder::DecodeRecord(const JsonValue& json, const engine::TypeInfo& type,
                                      const engine::ValueShape& shape, void* out, std::size_t depth) {
    const JsonObject* object = json.AsObject();
    if (!object) return MakeJsonError("Expected an object for " + type.FullName() + ".");
    const engine::ObjectRef target =
        shape.asReflected ? engine::ObjectRef(*shape.asReflected(out)) : engine::ObjectRef::FromRaw(out, shape.type);
    for (const auto& [name, value] : *object) {
        const engine::MemberInfo* member = IsReservedMemberName(name) ? nullptr : SerializedMembers::Find(type, name);
        if (!member) continue;
        JsonStatus decoded = JsonDone{};
        if (void* field = member->Address(target)) {
            decoded = Decode(value, member->Shape(), field, depth + 1);
        } else {
            std::shared_ptr<void> temporary = member->Shape().make ? member->Shape().make() : nullptr;
            if (!temporary) return CannotMake(member->ValueType());
            decoded = Decode(value, member->Shape(), temporary.get(), depth + 1);
            if (decoded && !member->SetRaw(target, temporary.get()))
                decoded = MakeJsonError("The member cannot be written.");
        }
        if (!decoded) return MakeJsonError(type.FullName() + "." + member->Name() + ": " + decoded.Error());
    }
    return JsonDone{};
}

JsonStatus ValueDecoder::DecodeSequence(const JsonValue& json, const engine::ValueShape& shape, void* out,
                                        std::size_t depth) {
    const JsonArray* items = json.AsArray();
    if (!items) return MakeJsonError("Expected an array.");
    if (!shape.resize || !shape.resize(out, items->size()))
        return MakeJsonError("An array of " + std::to_string(items->size()) + " elements does not fit " +
                             NameOf(shape.type) + ".");
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (JsonStatus decoded = Decode((*items)[i], *shape.element, shape.at(out, i), depth + 1); !decoded)
            return decoded;
    }
    return JsonDone{};
}

JsonStatus ValueDecoder::DecodeMap(const JsonValue& json, const engine::ValueShape& shape, void* out,
                                   std::size_t depth) {
    if (!shape.key->make || !shape.element->make) return CannotMake(shape.type);
    shape.clear(out);
    return ForEachMapEntry(json, [&](const JsonValue& key, const JsonValue& value) -> JsonStatus {
        std::shared_ptr<void> keyValue = shape.key->make();
        std::shared_ptr<void> entryValue = shape.element->make();
        if (JsonStatus decoded = DecodeKey(key, *shape.key, keyValue.get(), depth + 1); !decoded) return decoded;
        if (JsonStatus decoded = Decode(value, *shape.element, entryValue.get(), depth + 1); !decoded) return decoded;
        shape.set(out, keyValue.get(), entryValue.get());
        return JsonDone{};
    });
}

// Keys of the object form arrive as member names; an integer key type reads them as numbers.
JsonStatus ValueDecoder::DecodeKey(const JsonValue& key, const engine::ValueShape& shape, void* out,
                                   std::size_t depth) {
    const std::string* name = key.AsString();
    if (!name || !IsIntegerKey(shape.type)) return Decode(key, shape, out, depth);
    JsonResult<std::int64_t> number = ParseIntegerKey(*name);
    if (!number) return JsonError{number.Error()};
    return Decode(JsonValue(number.Value()), shape, out, depth);
}

}  // namespace Vorn::Serialization
