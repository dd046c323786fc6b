/*
 * Fills the build settings from a JSON object. An absent field gives an empty list or false; one
 * of the wrong type throws.
 */
#include "framework/adverts/AdNetworkBuildSettings.h"

#include <nlohmann/json.hpp>

namespace Vorn::Adverts {

void from_json(const nlohmann::json& json, AdNetworkBuildSettings& settings) {
    settings.appIds = json.value("appIds", std::vector<PlatformAdAppId>());
    settings.delayAppMeasurementInit = json.value("delayAppMeasurementInit", false);
    settings.forceAppIdManifestEntry = json.value("forceAppIdManifestEntry", false);
}

}  // namespace Vorn::Adverts
