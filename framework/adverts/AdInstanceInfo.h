#pragma once
// What a successful load reports: the ad unit, the network that filled it and that network's
// revenue estimate.

#include <string>
#include <utility>

#include "engine/reflection/Reflected.h"

namespace Vorn::Adverts {

class AdInstanceInfo : public engine::Reflected {
    VORN_CLASS(AdInstanceInfo, engine::Reflected)

public:
    AdInstanceInfo() = default;
    AdInstanceInfo(std::string placementId, std::string network, double revenue)
        : placementId(std::move(placementId)), network(std::move(network)), revenue(revenue) {}

    const std::string& PlacementId() const { return placementId; }
    const std::string& Network() const { return network; }
    double Revenue() const { return revenue; }

private:
    std::string placementId;
    std::string network;
    double revenue = 0;
};

}  // namespace Vorn::Adverts
