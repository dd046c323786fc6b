#pragma once
// Registration of one enumeration and the names of its values, returned by TypeRegistry::Enum:
//
//   registry.Enum<Tier>("Tier").Names(TierNames);              // a name table in value order
//   registry.Enum<Flow>("Vorn.Flow").Value("Source", Flow::Source).Value("Sink", Flow::Sink);
//   registry.Enum<Access>("Vorn.Access").Flags().Value("Read", Access::Read)...;
//
// The stored JSON writes a value by its name, and a set of flags by the names it is made of.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflection/TypeInfo.h"

namespace engine {

template <class E>
class EnumBuilder {
    static_assert(std::is_enum_v<E>, "only enumerations have enumerators");

public:
    explicit EnumBuilder(TypeInfo& info) : info(info) {
        info.shape = &ValueShapeOf<E>();
        info.isEnum = true;
    }

    EnumBuilder& Value(std::string name, E value) {
        info.enumerators.push_back(
            {std::move(name), static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value))});
        return *this;
    }
    // A table whose entry i names the value i.
    template <std::size_t N>
    EnumBuilder& Names(const std::array<std::string_view, N>& names) {
        for (std::size_t i = 0; i < N; ++i) Value(std::string(names[i]), static_cast<E>(i));
        return *this;
    }
    EnumBuilder& Flags() {
        info.isFlags = true;
        return *this;
    }

private:
    TypeInfo& info;
};

}  // namespace engine
