#pragma once
// The JSON library's reader and writer for the backend's bodies, compiled in this one source
// so that the client and the wire's readers, which only walk the values, do not each build them.

#include <string>

#include <nlohmann/json.hpp>

namespace platform::backend {

class WireJson {
public:
    WireJson() = delete;

    // The body read; one that is no JSON throws (nlohmann::json::parse_error).
    static nlohmann::json Parse(const std::string& body);
    // The body read; one that is no JSON is a discarded value.
    static nlohmann::json ParseOrDiscarded(const std::string& body);
    // The value's compact text.
    static std::string Text(const nlohmann::json& value);
};

}  // namespace platform::backend
