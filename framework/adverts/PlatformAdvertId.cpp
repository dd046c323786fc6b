/*
 * Reads an advert id row from settings JSON, keeping both ids, since useTest, false when missing,
 * picks between them at each Id() call.
 */
#include "framework/adverts/PlatformAdvertId.h"

#include <nlohmann/json.hpp>

#include "framework/adverts/SettingsEnum.h"

namespace Vorn::Adverts {

void from_json(const nlohmann::json& json, PlatformAdvertId& row) {
    row.runtimePlatform =
        ReadEnumField(json, "runtimePlatform", engine::RuntimePlatformNames, engine::RuntimePlatform::Android);
    row.id = json.value("id", std::string());
    row.testId = json.value("testId", std::string());
    row.useTest = json.value("useTest", false);
}

}  // namespace Vorn::Adverts
