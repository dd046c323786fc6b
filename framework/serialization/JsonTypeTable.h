#pragma once
// The closed set of type names that "$type" may name. The typed layer registers each name it
// writes with its own handle for the type (for example the registry's type record); reading
// resolves names only through this table, so a stored text can never make the program build
// a type that was not put here on purpose.

#include <string>
#include <string_view>

#include "framework/serialization/JsonResult.h"
#include "framework/serialization/OrderedMap.h"

namespace Vorn::Serialization {

template <class Handle>
class JsonTypeTable {
public:
    // A name registered twice is refused: two types behind one name would read ambiguously.
    JsonStatus Register(std::string name, Handle handle) {
        if (names_.Contains(name)) return MakeJsonError("The type name '" + name + "' is registered twice.");
        names_.Add(std::move(name), std::move(handle));
        return JsonDone{};
    }

    const Handle* Find(std::string_view name) const { return names_.Find(name); }

    JsonResult<Handle> Resolve(std::string_view name) const {
        if (const Handle* handle = names_.Find(name)) return *handle;
        return MakeJsonError("The type named in the JSON, '" + std::string(name) + "', is not a known type.");
    }

    std::size_t Size() const { return names_.Size(); }

private:
    OrderedMap<std::string, Handle> names_;
};

}  // namespace Vorn::Serialization
