/*
 * Reads the removed-ads flag afresh at each refresh and raises the matching event.
 */
#include "framework/adverts/RemoveAdsHandler.h"

#include "framework/adverts/AdvertManager.h"

namespace Vorn::Adverts {

bool RemoveAdsHandler::RemovedAdsState() const { return AdvertManager::HasRemovedAds(); }

void RemoveAdsHandler::Refresh() {
    if (RemovedAdsState())
        removedAdsEvent.Invoke();
    else
        notRemovedAdsEvent.Invoke();
}

void RemoveAdsHandler::Start() {
    startHasRun = true;
    Refresh();
}

void RemoveAdsHandler::OnEnable() {
    stateUpdated = AdvertManager::HasRemovedAdsStateUpdated().Subscribe([this](bool) {
        // Changes before Start raise nothing; the refresh in Start reports the flag as it then
        // stands.
        if (startHasRun) Refresh();
    });
    // Catches up on changes missed while disabled.
    if (startHasRun) Refresh();
}

void RemoveAdsHandler::OnDisable() { stateUpdated.Reset(); }

}  // namespace Vorn::Adverts
