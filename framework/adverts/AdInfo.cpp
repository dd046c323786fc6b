/*
 * Builds the hash and the log text of an advert key and reads the key from JSON.
 */
#include "framework/adverts/AdInfo.h"

#include <nlohmann/json.hpp>

#include "framework/adverts/SettingsEnum.h"

namespace Vorn::Adverts {

std::size_t AdInfo::GetHashCode() const {
    // The Adverts:: qualifier is needed: a plain ToString would find the member function, which
    // takes no argument.
    return std::hash<std::string>()(std::string(Adverts::ToString(adType)) + placementId);
}

std::string AdInfo::ToString() const { return std::string(Adverts::ToString(adType)) + " " + placementId; }

void from_json(const nlohmann::json& json, AdInfo& adInfo) {
    adInfo.adType = ReadEnumField(json, "adType", AdTypeNames, Adverts::AdType::Interstitial);
    adInfo.placementId = json.value("placementId", std::string());
}

}  // namespace Vorn::Adverts
