/*
 * Keeps the books for an advert network adapter and leaves the network work to the Process
 * functions. An advert enters the requested set, moves to the loaded set when its load succeeds,
 * and to the displaying set when shown; a banner can go on to the hidden set. The sets are updated
 * before a callback runs, so the callback may call straight back in. The closures capture this
 * object, which must outlive their answers.
 */
#include "framework/adverts/AdvertPlatform.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Log.h"

namespace Vorn::Adverts {

void AdvertPlatform::Initialize(const std::string& appId, Callback onComplete) {
    ProcessInitialize(appId, [this, onComplete = std::move(onComplete)] {
        // Set before the callback, which may go on to request adverts.
        isInitialized = true;
        if (onComplete) onComplete();
    });
}

void AdvertPlatform::RequestAd(const AdInfo& adInfo, LoadedCallback complete, ErrorCallback failed) {
    if (adRequestedMap.contains(adInfo)) {
        Refuse("Cannot request ad that has already been requested: " + adInfo.ToString(), failed);
        return;
    }
    // Marked before the network is asked, because the answer may come inside that call. Marking
    // afterwards would leave an answered advert requested for good.
    adRequestedMap.insert(adInfo);
    // One answer per request, whichever the network reports first.
    auto answered = std::make_shared<bool>(false);
    ProcessRequestAd(
        adInfo,
        [this, adInfo, complete, answered](const AdInstanceInfo& info) {
            // The exchange returns the old value: false for the first answer, which goes on, and
            // true for any later one, which is dropped. A failure reported after a success thus
            // leaves the advert loaded.
            if (std::exchange(*answered, true)) return;
            adLoadedMap.insert(adInfo);
            adRequestedMap.erase(adInfo);
            if (complete) complete(info);
        },
        [this, adInfo, failed, answered](const std::string& error) {
            if (std::exchange(*answered, true)) return;
            // Erased before the callback, so a retry made from it is not refused as a duplicate.
            adRequestedMap.erase(adInfo);
            if (failed) failed(error);
        });
}

void AdvertPlatform::DisplayAd(const AdInfo& adInfo, Callback adFullyWatched, Callback userCancelled,
                               ErrorCallback completionError) {
    if (!HasAd(adInfo)) {
        Refuse("Ad: " + adInfo.ToString() + " has not been loaded", completionError);
        return;
    }
    if (adDisplayingMap.contains(adInfo)) {
        Refuse("Ad: " + adInfo.ToString() + ": is already being displayed", completionError);
        return;
    }
    // The advert leaves the loaded set as the display starts, not when it ends: one load serves
    // one display. The refusals above come before this and leave the sets untouched.
    adDisplayingMap.insert(adInfo);
    adHiddenMap.erase(adInfo);
    adRequestedMap.erase(adInfo);
    adLoadedMap.erase(adInfo);
    // One outcome per display, whichever the network reports first.
    auto outcome = std::make_shared<bool>(false);
    auto ended = [this, adInfo, outcome] {
        if (std::exchange(*outcome, true)) return false;
        adDisplayingMap.erase(adInfo);
        return true;
    };
    ProcessDisplayAd(
        adInfo,
        [ended, adFullyWatched] {
            // The ended call must stand first in the condition. It takes the advert out of the
            // displaying set, which has to happen even when the caller gave no callback.
            if (ended() && adFullyWatched) adFullyWatched();
        },
        [ended, userCancelled] {
            if (ended() && userCancelled) userCancelled();
        },
        [ended, completionError](const std::string& error) {
            if (ended() && completionError) completionError(error);
        });
}

bool AdvertPlatform::HideAd(const AdInfo& adInfo) {
    if (adInfo.AdType() != AdType::Banner) {
        engine::Log::Error("Hiding not supported on ads of type: " + std::string(ToString(adInfo.AdType())));
        return false;
    }
    if (!adDisplayingMap.contains(adInfo)) {
        engine::Log::Error("Hide ad called but ad was not displaying");
        return false;
    }
    // Moved to the hidden set so that CloseAd can still find the banner.
    adDisplayingMap.erase(adInfo);
    adHiddenMap.insert(adInfo);
    ProcessHideAd(adInfo);
    return true;
}

// A hidden banner is closed too: it leaves the hidden set as a shown one leaves the displaying set.
void AdvertPlatform::CloseAd(const AdInfo& adInfo) {
    if (adInfo.AdType() != AdType::Banner) {
        engine::Log::Error("Closing not supported on ads of type: " + std::string(ToString(adInfo.AdType())));
        return;
    }
    // Each erase gives the number removed. A shown banner gives 1 and the hidden set is not tried;
    // a hidden one gives 0, then 1; an unknown one gives 0 twice and is refused.
    if (!adDisplayingMap.erase(adInfo) && !adHiddenMap.erase(adInfo)) {
        engine::Log::Error("Tried to close ad but wasn't displaying ad: " + adInfo.ToString());
        return;
    }
    ProcessCloseAd(adInfo);
}

void AdvertPlatform::SetBannerPosition(Adverts::BannerPosition position) {
    // Stored even when no banner is active; only an active one is moved at once.
    bannerPosition = position;
    if (IsAdActive(AdType::Banner)) UpdateBannerPosition(position);
}

void AdvertPlatform::OnAdExpired(const AdInfo& adInfo) {
    // Removed from all four sets before the event, so listeners no longer find the expired advert
    // in them.
    for (AdInfoSet* set : {&adRequestedMap, &adLoadedMap, &adDisplayingMap, &adHiddenMap}) set->erase(adInfo);
    adExpiredAction.Invoke(adInfo);
}

bool AdvertPlatform::AnyOfType(const AdInfoSet& set, AdType adType) {
    return std::any_of(set.begin(), set.end(), [adType](const AdInfo& adInfo) { return adInfo.AdType() == adType; });
}

void AdvertPlatform::Refuse(const std::string& error, const ErrorCallback& failed) {
    engine::Log::Error(error);
    if (failed) failed(error);
}

}  // namespace Vorn::Adverts
