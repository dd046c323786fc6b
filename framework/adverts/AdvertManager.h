#pragma once
// The advert service as the game asks it. No advert platform is wired yet: adverts are neither
// removed nor loaded, so every advert-unlocked grant stays unavailable.

#include "framework/adverts/AdType.h"

namespace Vorn::Adverts {

class AdvertManager {
public:
    AdvertManager() = delete;

    static bool HasRemovedAds();
    static bool IsAdLoaded(AdType adType);
};

}  // namespace Vorn::Adverts
