#pragma once
// The shared JSON facade: every text the program stores or exchanges as JSON goes through it.
//
//   JsonResult<std::string> text = Serializer::Serialize(record);
//   JsonResult<SerializableDateTime> back = Serializer::Deserialize<SerializableDateTime>(text.Value());
//
// Values: bool, the integer widths, float, double, std::string, engine::DateTime, vectors,
// std::array, OrderedMap, shared pointers, BoxedValue, registered enumerations (by name) and
// registered records. Failures are error results for the caller to log; nothing is thrown.

#include <string>
#include <string_view>

#include "framework/serialization/JsonWrapper.h"

namespace Vorn::Serialization {

class Serializer {
public:
    template <class T>
    static JsonResult<std::string> Serialize(const T& value) {
        return Save::JsonWrapper::ToJson(value);
    }

    template <class T>
    static JsonResult<T> Deserialize(std::string_view json) {
        return Save::JsonWrapper::FromJson<T>(json);
    }

    static JsonResult<BoxedValue> Deserialize(const engine::TypeInfo& objectType, std::string_view json) {
        return Save::JsonWrapper::FromJson(objectType, json);
    }
};

}  // namespace Vorn::Serialization
