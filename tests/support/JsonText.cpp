/*
 * Thin forwards to nlohmann::json, where the two readers differ only in whether bad text throws.
 */
#include "support/JsonText.h"

namespace testing_support {

nlohmann::json ParseJson(std::string_view text) { return nlohmann::json::parse(text); }

nlohmann::json ParseJsonOrDiscarded(std::string_view text) { return nlohmann::json::parse(text, nullptr, false); }

std::string JsonText(const nlohmann::json& value) { return value.dump(); }

}  // namespace testing_support
