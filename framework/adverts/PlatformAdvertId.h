#pragma once
// A settings row: an advert id for one runtime platform, with a test id used instead while
// useTest is set. Nothing reads it at run time.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/RuntimePlatform.h"
#include "engine/reflection/Reflected.h"

namespace Vorn::Adverts {

class PlatformAdvertId : public engine::Reflected {
    VORN_CLASS(PlatformAdvertId, engine::Reflected)

public:
    engine::RuntimePlatform RuntimePlatform() const { return runtimePlatform; }
    const std::string& Id() const { return useTest ? testId : id; }

    engine::RuntimePlatform runtimePlatform = engine::RuntimePlatform::Android;
    std::string id;
    std::string testId;
    bool useTest = false;
};

void from_json(const nlohmann::json& json, PlatformAdvertId& row);

}  // namespace Vorn::Adverts
