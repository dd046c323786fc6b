/*
 * Picks the settings rows that belong to the running platform and fills the settings from JSON.
 * The lookups compare each row's platform with the engine's current one and treat a missing row as
 * an ordinary result, not an error.
 */
#include "framework/adverts/AdvertSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/adverts/SettingsEnum.h"

namespace Vorn::Adverts {

namespace {

bool OfCurrentPlatform(const PlatformAdInfo& row) { return row.Platform() == engine::Platform::Current(); }

}  // namespace

std::optional<std::string> AdvertSettings::AppIdForCurrentPlatform() const {
    auto row = std::find_if(appIds.begin(), appIds.end(),
                            [](const PlatformAdAppId& id) { return id.Platform() == engine::Platform::Current(); });
    return row == appIds.end() ? std::nullopt : std::optional<std::string>(row->AppId());
}

// The pointer goes into platformAdInfos, so it holds only until that vector changes.
const PlatformAdInfo* AdvertSettings::FirstAdInfosForCurrentPlatform() const {
    auto row = std::find_if(platformAdInfos.begin(), platformAdInfos.end(), OfCurrentPlatform);
    return row == platformAdInfos.end() ? nullptr : &*row;
}

// Searches from the back: with rows for platforms A, B, A and A running, this returns the third
// row and FirstAdInfosForCurrentPlatform the first. With a single matching row both agree.
const PlatformAdInfo* AdvertSettings::AdInfosForCurrentPlatform() const {
    auto row = std::find_if(platformAdInfos.rbegin(), platformAdInfos.rend(), OfCurrentPlatform);
    return row == platformAdInfos.rend() ? nullptr : &*row;
}

void from_json(const nlohmann::json& json, AdvertSettings& settings) {
    // Each fallback repeats the member's initializer in the header, so the two must change
    // together.
    settings.displayLoadingWhenDisplayAdCalled = json.value("displayLoadingWhenDisplayAdCalled", true);
    settings.defaultBannerPosition =
        ReadEnumField(json, "defaultBannerPosition", BannerPositionNames, BannerPosition::TopCenter);
    settings.appIds = json.value("appIds", std::vector<PlatformAdAppId>());
    settings.platformAdInfos = json.value("platformAdInfos", std::vector<PlatformAdInfo>());
    settings.editorFailRequestDummyAds = json.value("editorFailRequestDummyAds", false);
    settings.dummyAdsInDevMode = json.value("dummyAdsInDevMode", false);
}

}  // namespace Vorn::Adverts
