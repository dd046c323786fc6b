#pragma once
// The advert service as the game asks it. No advert platform is wired yet: no advert is ever
// loaded, so a display reports "No ad cached: " to its error callback and every advert-unlocked
// grant waits for adverts to be removed. Adverts count as removed exactly while ManualRemoveAds
// is set (memory only; nothing in the game sets it).

#include <functional>
#include <string>
#include <string_view>

#include "framework/adverts/AdType.h"

namespace Vorn::Adverts {

class AdvertManager {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string&)>;

    AdvertManager() = delete;

    static bool HasRemovedAds();
    static bool ManualRemoveAds();
    static void SetManualRemoveAds(bool removed);
    static bool IsAdLoaded(AdType adType);
    // Exactly one callback per display that starts; none is required.
    static void DisplayAd(AdType adType, std::string_view placementDescription, Callback adFullyWatched,
                          Callback userCancelled, ErrorCallback completionError);
};

std::string_view ToString(AdType adType);

}  // namespace Vorn::Adverts
