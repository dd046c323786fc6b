#pragma once
// The one object-graph reader and writer behind Serializer. Stateless between calls: each call
// keeps its own reference tracking. Every failure is an error result with the reason, never a
// partial value. A map entry or member whose name would not read back is left out of the text
// with a warning in the log, so that the rest of the value can still be stored.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueShape.h"
#include "framework/serialization/BoxedValue.h"
#include "framework/serialization/JsonResult.h"

namespace Vorn::Save {

class JsonWrapper {
public:
    template <class T>
    using Result = Serialization::JsonResult<T>;

    // Compact JSON of the value, written as its own run-time type; a null pointer or plain
    // object gives the empty text.
    template <class T>
    static Result<std::string> ToJson(const T& value) {
        return ToJson(engine::ValueShapeOf<T>(), &value);
    }
    static Result<std::string> ToJson(const engine::ValueShape& shape, const void* value);

    // The text read as T. T must be default-constructible or a record made with ZeroInit.
    template <class T>
    static Result<T> FromJson(std::string_view json) {
        const engine::ValueShape& shape = engine::ValueShapeOf<T>();
        std::shared_ptr<void> made = shape.make ? shape.make() : nullptr;
        if (!made) return Serialization::MakeJsonError("The type cannot be made to read into.");
        if (Serialization::JsonStatus read = FromJson(shape, json, made.get()); !read) {
            return Serialization::JsonError{read.Error()};
        }
        return std::move(*static_cast<T*>(made.get()));
    }
    static Serialization::JsonStatus FromJson(const engine::ValueShape& shape, std::string_view json, void* out);
    // The text read as a new value of a registered type.
    static Result<Serialization::BoxedValue> FromJson(const engine::TypeInfo& objectType, std::string_view json);
};

}  // namespace Vorn::Save
