#pragma once
// What the mediation SDK tells about one advert it filled: its ad unit, the network that filled
// it, that network's revenue estimate in US dollars and the advert's format ("REWARDED").

#include <string>

namespace platform::adverts {

struct MediationAdInfo {
    std::string adUnitId;
    std::string networkName;
    double revenue = 0;
    std::string adFormat;
};

}  // namespace platform::adverts
