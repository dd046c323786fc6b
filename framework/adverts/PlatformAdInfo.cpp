/*
 * Fills a platform's advert row from settings JSON, converting each array element to AdInfo; an
 * unknown platform name throws.
 */
#include "framework/adverts/PlatformAdInfo.h"

#include <nlohmann/json.hpp>

#include "framework/adverts/SettingsEnum.h"

namespace Vorn::Adverts {

void from_json(const nlohmann::json& json, PlatformAdInfo& row) {
    row.platform = ReadEnumField(json, "platform", engine::RuntimePlatformNames, engine::RuntimePlatform::Android);
    row.adInfos = json.value("adInfos", std::vector<AdInfo>());
}

}  // namespace Vorn::Adverts
