#pragma once
// A settings row: the adverts configured for one runtime platform, in the order the pre-loading
// loop follows.

#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/RuntimePlatform.h"
#include "engine/reflection/Reflected.h"
#include "framework/adverts/AdInfo.h"

namespace Vorn::Adverts {

class PlatformAdInfo : public engine::Reflected {
    VORN_CLASS(PlatformAdInfo, engine::Reflected)

public:
    PlatformAdInfo() = default;
    PlatformAdInfo(engine::RuntimePlatform platform, std::vector<AdInfo> adInfos)
        : platform(platform), adInfos(std::move(adInfos)) {}

    engine::RuntimePlatform Platform() const { return platform; }
    const std::vector<AdInfo>& AdInfos() const { return adInfos; }

    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    std::vector<AdInfo> adInfos;
};

// "platform" by its name and "adInfos"; a missing field keeps its default.
void from_json(const nlohmann::json& json, PlatformAdInfo& row);

}  // namespace Vorn::Adverts
