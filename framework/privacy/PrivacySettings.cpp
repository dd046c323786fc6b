/*
 * Reads the settings from JSON; an absent key gives false or 0, the same values as the member
 * defaults.
 */
#include "framework/privacy/PrivacySettings.h"

#include <nlohmann/json.hpp>

namespace Vorn::Privacy {

void from_json(const nlohmann::json& json, PrivacySettings& settings) {
    settings.manuallyCallPrivacyRequests = json.value("manuallyCallPrivacyRequests", false);
    settings.delayPrivacyRequests = json.value("delayPrivacyRequests", false);
    settings.delay = json.value("delay", 0.0f);
}

}  // namespace Vorn::Privacy
