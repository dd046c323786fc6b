#pragma once
// One configured advert: its kind and the network's ad-unit id. The key of all advert state:
// equal to another of the same kind and the same id (compared exactly), hashed by the text of
// the kind's name followed directly by the id. Its text form is "VideoReward <id>".

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflection/Reflected.h"
#include "framework/adverts/AdType.h"

namespace Vorn::Adverts {

class AdInfo : public engine::Reflected {
    VORN_CLASS(AdInfo, engine::Reflected)

public:
    AdInfo() = default;
    AdInfo(Adverts::AdType adType, std::string placementId) : adType(adType), placementId(std::move(placementId)) {}

    Adverts::AdType AdType() const { return adType; }
    const std::string& PlacementId() const { return placementId; }

    bool operator==(const AdInfo& other) const { return adType == other.adType && placementId == other.placementId; }
    std::size_t GetHashCode() const;
    std::string ToString() const;

    Adverts::AdType adType = Adverts::AdType::Interstitial;
    std::string placementId;
};

struct AdInfoHash {
    std::size_t operator()(const AdInfo& adInfo) const { return adInfo.GetHashCode(); }
};

// "adType" by its name and "placementId"; a missing field keeps its default, an unknown kind is
// an error of the asset.
void from_json(const nlohmann::json& json, AdInfo& adInfo);

}  // namespace Vorn::Adverts
