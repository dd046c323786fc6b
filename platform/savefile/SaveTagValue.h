#pragma once
// One value stored under a tag of a save file: a 32- or 64-bit integer, a double or a text.

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

using SaveTagValue = std::variant<std::int32_t, std::int64_t, double, std::string>;

// Kind names for log lines, by variant index.
inline const char* SaveTagKindName(std::size_t index) {
    constexpr std::array<const char*, 4> names{"int32", "int64", "double", "text"};
    return index < names.size() ? names[index] : "unknown";
}

}  // namespace platform
