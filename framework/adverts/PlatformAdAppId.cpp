/*
 * Fills an app-key row from settings JSON; an unknown platform name throws, while a missing one
 * means Android.
 */
#include "framework/adverts/PlatformAdAppId.h"

#include <nlohmann/json.hpp>

#include "framework/adverts/SettingsEnum.h"

namespace Vorn::Adverts {

void from_json(const nlohmann::json& json, PlatformAdAppId& row) {
    row.platform = ReadEnumField(json, "platform", engine::RuntimePlatformNames, engine::RuntimePlatform::Android);
    row.appId = json.value("appId", std::string());
}

}  // namespace Vorn::Adverts
