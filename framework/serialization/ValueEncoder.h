#pragma once
// Turns a value, known by its shape and address, into the value model of the stored dialect,
// working from the type registry's member lists. A value in a slot of a wider declared type
// (a plain object, a pointer to a base) gets its own type's name; an object reached twice
// through shared pointers or plain objects becomes one shared node, so the writer gives it
// "$id" and "$ref". A map entry whose key begins with "$" would read as a type name, a wrapped
// value or a shared object, so it is left out and the rest of the map written.

#include <cstddef>
#include <unordered_map>
#include <unordered_set>

#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueShape.h"
#include "framework/serialization/JsonLeftOut.h"
#include "framework/serialization/JsonResult.h"
#include "framework/serialization/JsonValue.h"

namespace Vorn::Serialization {

class ValueEncoder {
public:
    // The value written with its own run-time type, so the result carries no type name at the
    // top. A null pointer or plain object gives an empty result (the empty text).
    JsonResult<JsonValue> EncodeRoot(const engine::ValueShape& shape, const void* value);
    // Whether the last EncodeRoot met a null at the top.
    bool RootWasNull() const { return rootWasNull; }
    // The map entries left out so far.
    const JsonLeftOut& LeftOut() const { return leftOut; }

private:
    JsonStatus Encode(const engine::ValueShape& declared, const void* value, JsonValue& out, std::size_t depth);
    JsonStatus EncodeObject(const engine::ValueShape& shape, void* value, const engine::TypeInfo* declaredType,
                            JsonValue& out, std::size_t depth);
    JsonStatus EncodeBoxed(const void* box, JsonValue& out, std::size_t depth);
    JsonStatus EncodeLeaf(const engine::ValueShape& shape, const void* value, const engine::TypeInfo* runtimeType,
                          JsonValue& out, std::size_t depth);
    JsonStatus EncodeRecord(const engine::TypeInfo& type, const engine::ValueShape& shape, const void* value,
                            JsonValue& out, std::size_t depth);
    JsonStatus EncodeSequence(const engine::ValueShape& shape, const void* value, JsonValue& out, std::size_t depth);
    JsonStatus EncodeMap(const engine::ValueShape& shape, const void* value, JsonValue& out, std::size_t depth);

    std::unordered_map<const void*, JsonValue> written;  // shared objects already written
    std::unordered_set<const void*> open;                // shared objects being written
    JsonLeftOut leftOut;
    bool rootWasNull = false;
};

// The registered type of a value: its GetType() for reflected values, else the registry's entry
// for its C++ type; nullptr when not registered.
const engine::TypeInfo* RuntimeTypeOf(const engine::ValueShape& shape, const void* value);

}  // namespace Vorn::Serialization
