#pragma once
// Reads the value model of the stored dialect into a value known by its shape and address,
// working from the type registry's member lists. "$type" names resolve only through the
// registry's full names, and only to creatable, non-component types that fit the slot;
// "$content" is unwrapped; objects that the reader returned shared come back as one object.
// Records are made fresh (parameterless, or with every field zero) and read member by member:
// absent members keep their starting values, unknown ones are ignored.

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueShape.h"
#include "framework/serialization/JsonResult.h"
#include "framework/serialization/JsonValue.h"

namespace Vorn::Serialization {

class ValueDecoder {
public:
    JsonStatus Decode(const JsonValue& json, const engine::ValueShape& declared, void* out, std::size_t depth = 0);
    // A new value of a registered type read from json; the type's shape must allow making one.
    JsonResult<std::shared_ptr<void>> DecodeNew(const JsonValue& json, const engine::TypeInfo& type);

private:
    struct MadeObject {
        const engine::ValueShape* shape;
        std::shared_ptr<void> value;
        std::shared_ptr<engine::Reflected> reflected;  // set for reflected objects
    };

    JsonStatus DecodeContent(const JsonValue& json, const engine::ValueShape& shape, void* out, std::size_t depth);
    JsonStatus DecodePointer(const JsonValue& json, const engine::ValueShape& shape, void* out, std::size_t depth);
    JsonStatus DecodeBoxed(const JsonValue& json, void* out, std::size_t depth);
    JsonResult<MadeObject> MakeObject(const JsonValue& json, const engine::ValueShape& declared, std::size_t depth);
    JsonResult<MadeObject> MakeUnregistered(const JsonValue& json, const engine::ValueShape& shape, std::size_t depth);
    JsonResult<MadeObject> MakeNamed(const engine::TypeInfo& type, const JsonValue& content, std::size_t depth);
    JsonStatus DecodeRecord(const JsonValue& json, const engine::TypeInfo& type, const engine::ValueShape& shape,
                            void* out, std::size_t depth);
    JsonStatus DecodeSequence(const JsonValue& json, const engine::ValueShape& shape, void* out, std::size_t depth);
    JsonStatus DecodeMap(const JsonValue& json, const engine::ValueShape& shape, void* out, std::size_t depth);
    JsonStatus DecodeKey(const JsonValue& key, const engine::ValueShape& shape, void* out, std::size_t depth);

    std::unordered_map<const JsonObject*, MadeObject> made;  // shared nodes already read
};

}  // namespace Vorn::Serialization
