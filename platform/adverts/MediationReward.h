#pragma once
// The reward a rewarded advert grants once it was watched to the end, as the ad unit names it.

#include <string>

namespace platform::adverts {

struct MediationReward {
    std::string label;
    int amount = 0;
};

}  // namespace platform::adverts
