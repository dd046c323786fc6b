#pragma once
// The settings an advertising network's build step reads: its app ids per platform, whether its
// measurement starts late, and whether the app id is forced into the app manifest. Nothing reads
// them at run time.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflection/Reflected.h"
#include "framework/adverts/PlatformAdAppId.h"

namespace Vorn::Adverts {

class AdNetworkBuildSettings : public engine::Reflected {
    VORN_CLASS(AdNetworkBuildSettings, engine::Reflected)

public:
    const std::vector<PlatformAdAppId>& AppIds() const { return appIds; }
    bool DelayAppMeasurementInit() const { return delayAppMeasurementInit; }
    bool ForceAppIdManifestEntry() const { return forceAppIdManifestEntry; }

    std::vector<PlatformAdAppId> appIds;
    bool delayAppMeasurementInit = false;
    bool forceAppIdManifestEntry = false;
};

void from_json(const nlohmann::json& json, AdNetworkBuildSettings& settings);

}  // namespace Vorn::Adverts
