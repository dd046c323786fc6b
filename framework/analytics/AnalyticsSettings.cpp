/*
 * Reads the settings from JSON; without a "batchSettings" key the rules are a default-constructed
 * BatchSettings.
 */
#include "framework/analytics/AnalyticsSettings.h"

#include <nlohmann/json.hpp>

namespace Vorn::Analytics {

void from_json(const nlohmann::json& json, AnalyticsSettings& settings) {
    settings.batchSettings = json.value("batchSettings", BatchSettings());
}

}  // namespace Vorn::Analytics
