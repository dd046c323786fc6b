/*
 * Mirrors the advert service's events in text labels and shows an advert on request. Awake
 * subscribes to the service and then reads its present state, so the panel is right whether it
 * appears before or after the service started. Events for other advert types are ignored, and the
 * outcome of a display comes back through the three callbacks given to DisplayAd.
 */
#include "framework/adverts/ExampleAdvertInteraction.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"

namespace Vorn::Adverts::Example {

namespace {

// Labels and objects are wired by the scene and may be left null; a missing one is skipped.
void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ExampleAdvertInteraction::Awake() {
    initializeComplete = AdvertManager::InitializeCompleteAction().Subscribe(
        [this] { SetText(textLastThingToHappen, "Initialisation Complete"); });
    beginRequest = AdvertManager::BeginAdRequestAction().Subscribe([this](const AdInfo& adInfo) {
        if (adInfo.AdType() == adType) SetText(textLastThingToHappen, "Requesting Advert");
    });
    requestCompleted = AdvertManager::AdRequestCompletedAction().Subscribe([this](const AdRequestInfo& request) {
        if (request.AdInfo().AdType() != adType) return;
        SetText(textLastThingToHappen, "Advert Cached");
        SetRequestedTotalTime(request.RequestTotalTime());
    });
    // Catches up with what happened before the subscriptions above: an initialization that is
    // already complete would otherwise leave the label unchanged.
    if (AdvertManager::IsInitialized()) SetText(textLastThingToHappen, "Initialisation Complete");
    if (AdvertManager::IsAdLoaded(adType)) SetRequestedTotalTime(AdvertManager::LastRequestedTotalTimes().at(adType));
    const bool configured = AdvertManager::HasMetadataForAdType(adType);
    Show(enabledObject, configured);
    Show(disabledObject, !configured);
}

void ExampleAdvertInteraction::OnDestroy() {
    // The subscriptions capture `this` unguarded, so they must end before the panel is gone.
    initializeComplete.Reset();
    beginRequest.Reset();
    requestCompleted.Reset();
}

void ExampleAdvertInteraction::SetRequestedTotalTime(int seconds) {
    SetText(textRequestTotalTime, std::to_string(seconds));
}

void ExampleAdvertInteraction::OnRequestDisplayAdButtonPressed() {
    if (!AdvertManager::IsAdLoaded(adType)) {
        // Returns before the labels change, so they keep the last real event.
        engine::Log::Error("Has no ad to display");
        return;
    }
    SetText(textLastThingToHappen, "Display Ad Called");
    // An advert can outlast the scene that asked for it, so the callbacks check a weak reference
    // before they touch the labels.
    engine::WeakRef<ExampleAdvertInteraction> self = this;
    AdvertManager::DisplayAd(
        adType, PlacementDescription,
        [self] {
            if (self) self->ShowWatchResult("Ad Fully Watched", "Ad Fully Watched");
        },
        [self] {
            if (self) self->ShowWatchResult("Cancelled By User", "Ad Cancelled By User");
        },
        [self](const std::string&) {
            if (self) self->ShowWatchResult("View Ad Error", "Display Ad Error");
        });
}

void ExampleAdvertInteraction::ShowWatchResult(const char* result, const char* lastThing) {
    SetText(textLastAdWatchResult, result);
    SetText(textLastThingToHappen, lastThing);
}

}  // namespace Vorn::Adverts::Example
