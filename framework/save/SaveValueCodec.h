#pragma once
// The stored text of a save value and the deep copy of its snapshot, both through the shared
// serializer. Lists of bool are the one exception: the engine keeps std::vector<bool> packed,
// without element addresses, so the serializer cannot walk it; they are written here directly.

#include <string>
#include <string_view>
#include <vector>

#include "framework/helper/CopyHelper.h"
#include "framework/save/SaveValueKind.h"
#include "framework/serialization/Serializer.h"

namespace Vorn::Save {

template <class T>
struct SaveValueCodec {
    using Held = SaveValueHeld<T>;

    static Serialization::JsonResult<std::string> Write(const Held& value) {
        return Serialization::Serializer::Serialize(value);
    }
    static Serialization::JsonResult<Held> Read(std::string_view text) {
        return Serialization::Serializer::Deserialize<Held>(text);
    }
    static Serialization::JsonResult<Held> Copy(const Held& value) { return Helper::CopyHelper::DeepCopy(value); }
};

template <>
struct SaveValueCodec<std::vector<bool>> {
    using Held = SaveValueHeld<std::vector<bool>>;

    static Serialization::JsonResult<std::string> Write(const Held& value);
    static Serialization::JsonResult<Held> Read(std::string_view text);
    static Serialization::JsonResult<Held> Copy(const Held& value);
};

}  // namespace Vorn::Save
