/*
 * Fills the logger settings from JSON, converting each category row through LogCategorySetting's
 * from_json in array order.
 */
#include "framework/debugging/LoggerSettings.h"

#include <nlohmann/json.hpp>

namespace Vorn::Debugging {

void from_json(const nlohmann::json& json, LoggerSettings& settings) {
    settings.alwaysLogErrors = json.value("alwaysLogErrors", true);
    settings.CategorySettings = json.value("CategorySettings", std::vector<LogCategorySetting>());
}

}  // namespace Vorn::Debugging
