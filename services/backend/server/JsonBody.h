#pragma once
// Reads a request body as a JSON object. Garbage, a non-object, or nesting deeper than
// MaxDepth is refused with the reason, before the JSON library builds anything.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <variant>

namespace services::backend {

class JsonBody {
public:
    JsonBody() = delete;

    static constexpr int MaxDepth = 16;

    // The object, or why the body is not one.
    static std::variant<nlohmann::json, std::string> ParseObject(std::string_view body);
};

}  // namespace services::backend
