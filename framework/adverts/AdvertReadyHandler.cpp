/*
 * Compares the advert's readiness with the last raised state at each frame and turns a change into
 * events. AdvertManager is asked afresh each time, so an advert that is shown or expires is
 * noticed by the same poll as one that loads. A change to ready can also start a display, at once
 * or after a delay.
 */
#include "framework/adverts/AdvertReadyHandler.h"

#include "engine/scene/WeakRef.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/general/TimeCallbackHandler.h"

namespace Vorn::Adverts {

bool AdvertReadyHandler::GetAdReadyState() const {
    if (!AdvertManager::IsAdLoaded(monitoringAdType)) return false;
    return !monitorForSpecificPlacement || AdvertManager::IsAdLoaded(AdInfo());
}

const AdInfo& AdvertReadyHandler::AdInfo() const {
    // Later changes to the two fields do not reach the kept value, while the type check in
    // GetAdReadyState reads monitoringAdType at each call.
    if (!cachedAdInfo) cachedAdInfo.emplace(monitoringAdType, monitorPlacementId);
    return *cachedAdInfo;
}

void AdvertReadyHandler::Awake() { UpdateReadyState(GetAdReadyState()); }

void AdvertReadyHandler::Update() {
    const bool state = GetAdReadyState();
    if (state != lastUpdatedReadyState) UpdateReadyState(state);
}

void AdvertReadyHandler::UpdateReadyState(bool state) {
    adReadyStateEvent.Invoke(state);
    if (state) {
        adReadyEvent.Invoke();
        if (displayAdOnReady) DisplayAdvertOnReady();
    } else {
        adNotReadyEvent.Invoke();
    }
    // Stored after the events, so a listener that reads LastUpdatedReadyState still sees the
    // previous state.
    lastUpdatedReadyState = state;
}

void AdvertReadyHandler::DisplayAdvertOnReady() {
    if (delayDisplayAdOnReady <= 0) {
        DisplayIfStillReady();
        return;
    }
    // The behaviour may be destroyed during the delay; the weak reference then turns the callback
    // into nothing.
    engine::WeakRef<AdvertReadyHandler> self = this;
    General::TimeCallbackHandler::CallbackAfterUnscaledTime(delayDisplayAdOnReady, [self] {
        if (AdvertReadyHandler* handler = self.Get()) handler->DisplayIfStillReady();
    });
}

// Shows the watched advert itself, never another kind, and not over one of its kind.
void AdvertReadyHandler::DisplayIfStillReady() {
    if (!GetAdReadyState() || AdvertManager::IsAdActive(monitoringAdType)) return;
    if (monitorForSpecificPlacement)
        AdvertManager::DisplayAd(AdInfo(), "", nullptr, nullptr, nullptr);
    else
        AdvertManager::DisplayAd(monitoringAdType, "", nullptr, nullptr, nullptr);
}

}  // namespace Vorn::Adverts
