#pragma once
// A settings row: the network's app key for one runtime platform.

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/RuntimePlatform.h"
#include "engine/reflection/Reflected.h"

namespace Vorn::Adverts {

class PlatformAdAppId : public engine::Reflected {
    VORN_CLASS(PlatformAdAppId, engine::Reflected)

public:
    PlatformAdAppId() = default;
    PlatformAdAppId(engine::RuntimePlatform platform, std::string appId)
        : platform(platform), appId(std::move(appId)) {}

    engine::RuntimePlatform Platform() const { return platform; }
    const std::string& AppId() const { return appId; }
    void SetAppId(std::string newAppId) { appId = std::move(newAppId); }

    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    std::string appId;
};

// "platform" by its name and "appId"; a missing field keeps its default.
void from_json(const nlohmann::json& json, PlatformAdAppId& row);

}  // namespace Vorn::Adverts
