#pragma once
// The advert service's settings asset, "Vorn/AdvertSettings": the network's app key and the
// adverts of each runtime platform, the banner's first position and the loading-screen switch.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflection/Reflected.h"
#include "framework/adverts/BannerPosition.h"
#include "framework/adverts/PlatformAdAppId.h"
#include "framework/adverts/PlatformAdInfo.h"

namespace Vorn::Adverts {

class AdvertSettings final : public engine::Reflected {
    VORN_CLASS(AdvertSettings, engine::Reflected)

public:
    static constexpr const char* NoAdInfoForPlatformMessage =
        "Couldn't find ad info for current platform. Check Ad Settings: (Vorn/Adverts/Settings)";

    // Show the loading screen while an advert other than a banner is displayed.
    bool displayLoadingWhenDisplayAdCalled = true;
    BannerPosition defaultBannerPosition = BannerPosition::TopCenter;
    std::vector<PlatformAdAppId> appIds;
    std::vector<PlatformAdInfo> platformAdInfos;
    // In the editor, every dummy advert request fails.
    bool editorFailRequestDummyAds = false;
    bool dummyAdsInDevMode = false;

    // The app key of the first row of the running platform, or none.
    std::optional<std::string> AppIdForCurrentPlatform() const;
    // The adverts of the first row of the running platform, or none.
    const PlatformAdInfo* FirstAdInfosForCurrentPlatform() const;
    // The adverts of the last row of the running platform, or none.
    const PlatformAdInfo* AdInfosForCurrentPlatform() const;
};

// Missing fields keep their defaults. Throws for a field of the wrong kind or an unknown name.
void from_json(const nlohmann::json& json, AdvertSettings& settings);

}  // namespace Vorn::Adverts
