#include "services/backend/server/JsonBody.h"

namespace services::backend {

namespace {

// The deepest nesting of arrays and objects, strings skipped.
int Depth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::variant<nlohmann::json, std::string> JsonBody::ParseObject(std::string_view body) {
    if (Depth(body) > MaxDepth) return std::string("The body nests deeper than 16 levels");
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded()) return std::string("The body is not valid JSON");
    if (!parsed.is_object()) return std::string("The body must be a JSON object");
    return parsed;
}

}  // namespace services::backend
