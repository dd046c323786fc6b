#include "framework/adverts/AdvertManager.h"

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

}  // namespace Vorn::Adverts
