/*
 * Encoding starts in EncodeRoot, which strips a box or shared pointer from the top, and then
 * recurses through Encode, which picks a method by the shape's kind. Values held by pointer or in
 * a box go through EncodeObject, which tracks identity by address: open holds the objects on the
 * current path and finds loops, while written keeps finished nodes for reuse. Values held in place
 * skip that tracking and are written by their declared type. A failure comes back as a JsonStatus
 * and ends the whole encoding, whereas a map entry with a reserved name is just noted in leftOut.
 */
#include "framework/serialization/ValueEncoder.h"

#include <string>

#include "engine/reflection/TypeRegistry.h"
#include "framework/serialization/BoxedValue.h"
#include "framework/serialization/EnumCodec.h"
#include "framework/serialization/JsonLeftOut.h"
#include "framework/serialization/JsonLimits.h"
#include "framework/serialization/JsonMapForm.h"
#include "framework/serialization/JsonTypeAnnotation.h"
#include "framework/serialization/ScalarCodec.h"
#include "framework/serialization/SerializedMembers.h"
#include "framework/serialization/ShapeLookup.h"

namespace Vorn::Serialization {

namespace {

using Kind = engine::ValueShape::Kind;

JsonError NotRegistered(std::type_index type) {
    // name() gives the implementation's own text for the type, which may be mangled and need not
    // match a registered full name.
    return MakeJsonError(std::string("The type ") + type.name() + " is not registered, so it cannot be written.");
}

JsonError TooDeep() {
    return MakeJsonError("The value is nested deeper than " + std::to_string(kJsonMaxDepth) + " levels.");
}

}  // namespace

// Asking a reflected object itself is what lets a pointer to a base yield the derived type; the
// registry lookup knows just the shape's static type.
const engine::TypeInfo* RuntimeTypeOf(const engine::ValueShape& shape, const void* value) {
    if (shape.asReflected) return &shape.asReflected(const_cast<void*>(value))->GetType();
    return RegisteredType(shape.type);
}

JsonResult<JsonValue> ValueEncoder::EncodeRoot(const engine::ValueShape& shape, const void* value) {
    const engine::ValueShape* actual = &shape;
    const void* address = value;
    if (IsBox(shape)) {
        const auto* box = static_cast<const BoxedValue*>(value);
        actual = box->Shape();
        address = box->Address();
    } else if (shape.kind == Kind::SharedPointer) {
        actual = shape.element;
        address = shape.pointee(value);
    }
    // For a value that is neither box nor pointer, address is still the argument itself. The null
    // return comes before actual is first read, so the shape of an empty box is not touched.
    rootWasNull = address == nullptr;
    if (rootWasNull) return JsonValue();
    JsonValue out;
    // A leaf passes its own run-time type as the declared one, so EncodeObject finds them equal
    // and adds no type name. Going through EncodeObject also puts the root into open, so a member
    // pointing back at it is reported as a loop. Lists, arrays and maps go straight to Encode.
    JsonStatus encoded = actual->kind == Kind::Leaf ? EncodeObject(*actual, const_cast<void*>(address),
                                                                   RuntimeTypeOf(*actual, address), out, 0)
                                                    : Encode(*actual, address, out, 0);
    if (!encoded) return JsonError{encoded.Error()};
    return out;
}

JsonStatus ValueEncoder::Encode(const engine::ValueShape& declared, const void* value, JsonValue& out,
                                std::size_t depth) {
    // The root has depth 0 and each member, element or entry adds one. A scalar or an empty list
    // at exactly kJsonMaxDepth still passes; an element of a list at that depth does not.
    if (depth > kJsonMaxDepth) return TooDeep();
    switch (declared.kind) {
        case Kind::SharedPointer: {
            void* pointee = declared.pointee(value);
            if (!pointee) {
                out = JsonValue();
                return JsonDone{};
            }
            // The pointer adds no level of its own, so depth is passed on unchanged. The element's
            // registered type goes along for comparison: a base pointer to a derived object gets a
            // type name, a pointer to an object of exactly that type gets none.
            return EncodeObject(*declared.element, pointee, RegisteredType(declared.element->type), out, depth);
        }
        case Kind::List:
        case Kind::FixedArray:
            return EncodeSequence(declared, value, out, depth);
        case Kind::Map:
            return EncodeMap(declared, value, out, depth);
        case Kind::Leaf:
            break;
    }
    // A box has the leaf kind too, so it must be picked out before EncodeLeaf takes the declared
    // type as the value's type.
    if (IsBox(declared)) return EncodeBoxed(value, out, depth);
    return EncodeLeaf(declared, value, RegisteredType(declared.type), out, depth);
}

// An object that may be reached again: written once, then the same node again.
JsonStatus ValueEncoder::EncodeObject(const engine::ValueShape& shape, void* value,
                                      const engine::TypeInfo* declaredType, JsonValue& out, std::size_t depth) {
    // Finished objects are looked up before the loop test. If A points to B and C, and both point
    // to D, then D is written under B and its node is shared under C.
    if (auto found = written.find(value); found != written.end()) {
        out = found->second.Share();
        return JsonDone{};
    }
    // The insert fails when the address is already on the current path: with A to B to A, open
    // holds A and B when A comes up again. Without this test the recursion would run on until the
    // depth limit.
    if (!open.insert(value).second) return MakeJsonError("Self referencing loop detected: an object contains itself.");
    const engine::TypeInfo* runtimeType = RuntimeTypeOf(shape, value);
    JsonStatus encoded =
        shape.kind == Kind::Leaf ? EncodeLeaf(shape, value, runtimeType, out, depth) : Encode(shape, value, out, depth);
    // Erased before the error check, so a failed encoding leaves no stale address in open.
    open.erase(value);
    if (!encoded) return encoded;
    // The name is added before the node is stored, so later uses share the node that carries it.
    // Results that are not JSON objects, such as a scalar behind a shared pointer, are not stored
    // and are written out again at each use.
    if (runtimeType && runtimeType != declaredType) out = WithTypeName(std::move(out), runtimeType->FullName());
    if (out.AsObject()) written.emplace(value, out.Share());
    return JsonDone{};
}

JsonStatus ValueEncoder::EncodeBoxed(const void* box, JsonValue& out, std::size_t depth) {
    const auto& boxed = *static_cast<const BoxedValue*>(box);
    if (boxed.IsNull()) {
        out = JsonValue();
        return JsonDone{};
    }
    // The type name added by EncodeObject comes from the registry, so an unregistered type is
    // refused here even if ScalarCodec could write its value. A box at the root does not pass this
    // test, as EncodeRoot has already unwrapped it.
    if (!RuntimeTypeOf(*boxed.Shape(), boxed.Address())) return NotRegistered(boxed.Type());
    // A plain object never has the value's own type as its declared type.
    return EncodeObject(*boxed.Shape(), boxed.Address(), nullptr, out, depth);
}

JsonStatus ValueEncoder::EncodeLeaf(const engine::ValueShape& shape, const void* value,
                                    const engine::TypeInfo* runtimeType, JsonValue& out, std::size_t depth) {
    if (shape.kind != Kind::Leaf) return Encode(shape, value, out, depth);
    // Reached when a shared pointer leads to a box, since EncodeObject calls this method without
    // the box test in Encode.
    if (IsBox(shape)) return EncodeBoxed(value, out, depth);
    // Scalars come before the registry test, so they need no entry there; enumerations and records
    // do, for their names and members.
    if (ScalarCodec::Handles(shape.type)) {
        out = ScalarCodec::Write(shape.type, value);
        return JsonDone{};
    }
    if (!runtimeType) return NotRegistered(shape.type);
    if (runtimeType->IsEnum()) {
        out = EnumCodec::Write(*runtimeType, shape, value);
        return JsonDone{};
    }
    return EncodeRecord(*runtimeType, shape, value, out, depth);
}

JsonStatus ValueEncoder::EncodeRecord(const engine::TypeInfo& type, const engine::ValueShape& shape, const void* value,
                                      JsonValue& out, std::size_t depth) {
    // A record tests the depth of its members up front, so one at kJsonMaxDepth is refused even if
    // it has no members.
    if (depth + 1 > kJsonMaxDepth) return TooDeep();
    void* address = const_cast<void*>(value);
    const engine::ObjectRef target = shape.asReflected ? engine::ObjectRef(*shape.asReflected(address))
                                                       : engine::ObjectRef::FromRaw(address, shape.type);
    JsonObject members;
    for (const engine::MemberInfo* member : SerializedMembers::Of(type)) {
        JsonValue memberJson;
        JsonStatus encoded = JsonDone{};
        // A member with an address is encoded where it lies. One without is read into a fresh
        // value made from its shape, and the record fails if the shape cannot make one or the read
        // is refused.
        if (const void* field = member->Address(target)) {
            encoded = Encode(member->Shape(), field, memberJson, depth + 1);
        } else {
            std::shared_ptr<void> copy = member->Shape().make ? member->Shape().make() : nullptr;
            if (!copy || !member->GetRaw(target, copy.get()))
                return MakeJsonError("The member " + type.FullName() + "." + member->Name() + " cannot be read.");
            encoded = Encode(member->Shape(), copy.get(), memberJson, depth + 1);
        }
        if (!encoded) return encoded;
        members.Set(member->Name(), std::move(memberJson));
    }
    out = JsonValue(std::move(members));
    return JsonDone{};
}

JsonStatus ValueEncoder::EncodeSequence(const engine::ValueShape& shape, const void* value, JsonValue& out,
                                        std::size_t depth) {
    void* sequence = const_cast<void*>(value);
    const std::size_t count = shape.size(sequence);
    // The array gets its full size first, so each element is encoded straight into its slot; an
    // empty sequence gives an empty array.
    JsonArray items(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (JsonStatus encoded = Encode(*shape.element, shape.at(sequence, i), items[i], depth + 1); !encoded)
            return encoded;
    }
    out = JsonValue(std::move(items));
    return JsonDone{};
}

// Maps whose keys write as strings (texts and enumeration values) take the object form.
JsonStatus ValueEncoder::EncodeMap(const engine::ValueShape& shape, const void* value, JsonValue& out,
                                   std::size_t depth) {
    const bool textKeys = shape.key->type == std::type_index(typeid(std::string));
    const engine::TypeInfo* keyType = RegisteredType(shape.key->type);
    const engine::TypeInfo* enumKeys = keyType && keyType->IsEnum() ? keyType : nullptr;
    // The form follows from the key type, not from the entries, so an empty map with integer keys
    // still takes the key-value form. With text keys, the entry "a" with value 1 becomes a member
    // "a" holding 1.
    const bool objectForm = textKeys || enumKeys;
    JsonObject members;
    JsonArray entries;
    JsonStatus status = JsonDone{};
    // The callback returns true to go on and false to stop, so an error travels out through
    // status.
    shape.forEach(value, [&](const void* key, const void* entryValue) {
        std::string enumName = enumKeys ? EnumCodec::WriteText(*enumKeys, *shape.key, key) : std::string();
        const std::string* name = textKeys ? static_cast<const std::string*>(key) : enumKeys ? &enumName : nullptr;
        // Tested before the value is encoded, so an entry that is left out can neither fail the
        // map nor put objects into written.
        if (name && IsReservedMemberName(*name)) {
            leftOut.push_back(LeftOutEntry(*name, "names beginning with \"$\" are reserved."));
            return true;
        }
        JsonValue valueJson;
        if (status = Encode(*shape.element, entryValue, valueJson, depth + 1); !status) return false;
        if (name) {
            members.Set(*name, std::move(valueJson));
            return true;
        }
        JsonValue keyJson;
        if (status = Encode(*shape.key, key, keyJson, depth + 1); !status) return false;
        entries.push_back(MakeKeyValueEntry(std::move(keyJson), std::move(valueJson)));
        return true;
    });
    if (!status) return status;
    out = objectForm ? JsonValue(std::move(members)) : MakeKeyValueMap(std::move(entries));
    return JsonDone{};
}

}  // namespace Vorn::Serialization
