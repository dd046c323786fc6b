#pragma once
// The analytics settings asset, "Vorn/AnalyticsSettings": the batching rules.

#include <nlohmann/json_fwd.hpp>

#include "engine/reflection/Reflected.h"
#include "framework/analytics/BatchSettings.h"

namespace Vorn::Analytics {

class AnalyticsSettings : public engine::Reflected {
    VORN_CLASS(AnalyticsSettings, engine::Reflected)

public:
    BatchSettings batchSettings;
};

void from_json(const nlohmann::json& json, AnalyticsSettings& settings);

}  // namespace Vorn::Analytics
