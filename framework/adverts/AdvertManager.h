#pragma once
// The advert service as the game asks it. No advert platform is wired yet: no advert is ever
// loaded, so every advert-unlocked grant waits for adverts to be removed. Adverts count as
// removed exactly while ManualRemoveAds is set (memory only; nothing in the game sets it).

#include "framework/adverts/AdType.h"

namespace Vorn::Adverts {

class AdvertManager {
public:
    AdvertManager() = delete;

    static bool HasRemovedAds();
    static bool ManualRemoveAds();
    static void SetManualRemoveAds(bool removed);
    static bool IsAdLoaded(AdType adType);
};

}  // namespace Vorn::Adverts
