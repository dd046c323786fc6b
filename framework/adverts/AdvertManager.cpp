#include "framework/adverts/AdvertManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Vorn::Adverts {

namespace {

struct AdvertManagerState {
    bool cachedManualRemoveAds = false;
};

AdvertManagerState& State() { return engine::Runtime::Current().State<AdvertManagerState>(); }

}  // namespace

bool AdvertManager::HasRemovedAds() { return ManualRemoveAds(); }

bool AdvertManager::ManualRemoveAds() { return State().cachedManualRemoveAds; }

void AdvertManager::SetManualRemoveAds(bool removed) { State().cachedManualRemoveAds = removed; }

bool AdvertManager::IsAdLoaded(AdType /*adType*/) { return false; }

void AdvertManager::DisplayAd(AdType adType, std::string_view placementDescription, Callback /*adFullyWatched*/,
                              Callback /*userCancelled*/, ErrorCallback completionError) {
    const std::string error = "No ad cached: " + std::string(ToString(adType));
    engine::Log::Warning("[AdvertLogs] " + std::string(placementDescription) + ": " + error);
    if (completionError) completionError(error);
}

std::string_view ToString(AdType adType) {
    switch (adType) {
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::VideoReward:
            return "VideoReward";
        case AdType::Banner:
            return "Banner";
    }
    return "Unknown";
}

}  // namespace Vorn::Adverts
