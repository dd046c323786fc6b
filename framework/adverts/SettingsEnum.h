#pragma once
// Enumerations in the advert settings assets are written by name ("VideoReward", "Android").

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vorn::Adverts {

// The value named by the field `key`, or `fallback` when the field is missing. Throws
// std::invalid_argument for a field that is not one of the names.
template <class E, std::size_t N>
E ReadEnumField(const nlohmann::json& json, const char* key, const std::array<std::string_view, N>& names, E fallback) {
    const auto field = json.find(key);
    if (field == json.end()) return fallback;
    if (field->is_string()) {
        const std::string& name = field->template get_ref<const std::string&>();
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == name) return static_cast<E>(i);
    }
    throw std::invalid_argument(std::string("\"") + key + "\" is not one of its names: " + field->dump());
}

}  // namespace Vorn::Adverts
