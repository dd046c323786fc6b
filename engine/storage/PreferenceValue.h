#pragma once
// The values the preference store holds, and the changes that wait for the next save.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::string, std::int32_t, float>;

// Lets the maps be searched with a string_view without building a string first.
struct PreferenceKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

template <class Value>
using PreferenceKeyMap = std::unordered_map<std::string, Value, PreferenceKeyHash, std::equal_to<>>;

using PreferenceMap = PreferenceKeyMap<PreferenceValue>;

struct PreferenceChanges {
    bool deleteAll = false;                                  // applied before the keyed changes
    PreferenceKeyMap<std::optional<PreferenceValue>> keyed;  // nullopt deletes the key

    bool Empty() const { return !deleteAll && keyed.empty(); }
    void Clear() {
        deleteAll = false;
        keyed.clear();
    }
};

}  // namespace engine
