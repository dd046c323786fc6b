#pragma once
// Enumerations written by name in tuning data: one name table per enumeration, in value order.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

template <class E, std::size_t N>
std::optional<E> EnumFromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// The name of a value, or "" for a value outside the table.
template <class E, std::size_t N>
std::string_view EnumName(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}
