/*
 * Reads one settings row from JSON; an absent name becomes empty and an absent switch means off.
 */
#include "framework/debugging/LogCategorySetting.h"

#include <nlohmann/json.hpp>

namespace Vorn::Debugging {

void from_json(const nlohmann::json& json, LogCategorySetting& setting) {
    setting.categoryTypeName = json.value("categoryTypeName", std::string());
    setting.enableLogs = json.value("enableLogs", false);
}

}  // namespace Vorn::Debugging
