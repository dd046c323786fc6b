#pragma once
// The privacy sequence's settings asset, "Vorn/PrivacySettings": when the sequence starts.
// The manual switch wins over the delay; a delay of 0 or less starts at once.

#include <nlohmann/json_fwd.hpp>

#include "engine/reflection/Reflected.h"

namespace Vorn::Privacy {

class PrivacySettings final : public engine::Reflected {
    VORN_CLASS(PrivacySettings, engine::Reflected)

public:
    // Wait for a call of PrivacyManager::RunPrivacyRequests().
    bool manuallyCallPrivacyRequests = false;
    bool delayPrivacyRequests = false;
    // Seconds of unscaled time.
    float delay = 0;
};

void from_json(const nlohmann::json& json, PrivacySettings& settings);

}  // namespace Vorn::Privacy
