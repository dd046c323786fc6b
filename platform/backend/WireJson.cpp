/*
 * Wraps nlohmann::json's parse and dump, offering one parse that throws and one that does not.
 */
#include "platform/backend/WireJson.h"

namespace platform::backend {

nlohmann::json WireJson::Parse(const std::string& body) { return nlohmann::json::parse(body); }

nlohmann::json WireJson::ParseOrDiscarded(const std::string& body) {
    // The arguments mean no parser callback and no exceptions; callers test the result with
    // is_discarded().
    return nlohmann::json::parse(body, nullptr, false);
}

std::string WireJson::Text(const nlohmann::json& value) { return value.dump(); }

}  // namespace platform::backend
