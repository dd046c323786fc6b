// The advert service's displays: the loading screen, the analytics steps, the outcome that
// reaches the caller and the end step.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/scene/Template.h"
#include "engine/scene/WeakRef.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/adverts/AdvertManagerState.h"
#include "framework/adverts/DummyAd.h"
#include "framework/adverts/RevenueText.h"
#include "framework/analytics/AnalyticsEventAdvertInteraction.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/general/TimeCallbackHandler.h"
#include "framework/ui/LoadingScreenController.h"

namespace Vorn::Adverts {

namespace {

using Analytics::AnalyticsAdvertInteractionType;
using UI::LoadingScreenController;

// One display that started: what its outcome reports, and whether it has one yet.
struct AdvertDisplay {
    // Adverts are held by value because the outcome may arrive long after the caller's reference
    // is gone. DisplayAd fills the first six fields by position, so their order here must match
    // its initialiser; the fields after them keep their defaults.
    AdInfo adInfo;
    std::string placementDescription;
    AdvertManager::Callback adFullyWatched;
    AdvertManager::Callback userCancelled;
    AdvertManager::ErrorCallback completionError;
    AdInstanceInfo record;
    // Set only once the start event has been raised. Left at 0, it would make every duration count
    // from the engine's start-up.
    double start = 0;
    // Remembers whether this display put the loading screen up, so that EndDisplay does not hide
    // one that another part of the game is showing.
    bool loadingShown = false;
    bool ended = false;

    // The cast drops the fraction: a display started at 100.2 and asked at 103.9 gives 3.
    int SecondsSinceStart() const { return static_cast<int>(engine::Time::RealtimeSinceStartup() - start); }
    std::string TypeName() const { return std::string(ToString(adInfo.AdType())); }
    // "Ad type: ..., Placement ID: ..." with the network, revenue and seconds of the outcome logs.
    std::string OutcomeDetails() const {
        return "Ad type: " + TypeName() + ", Placement ID: " + adInfo.PlacementId() + ", Network: " + record.Network() +
               ", Revenue: " + RevenueText(record.Revenue()) +
               ", Time since display request: " + std::to_string(SecondsSinceStart());
    }
};

using Display = std::shared_ptr<AdvertDisplay>;

// Reads the adapter's SDK name without a null check, so it may be called only for a display that
// got past the loaded check in DisplayAd. The seconds are taken at the call, which makes each step
// carry its own time.
void SendInteraction(const AdvertDisplay& display, AnalyticsAdvertInteractionType interaction,
                     const std::string& error = "") {
    Analytics::AnalyticsManager::SendAnalyticEvent(std::make_shared<Analytics::AnalyticsEventAdvertInteraction>(
        interaction, display.adInfo.AdType(), display.adInfo.PlacementId(), AdvertState().platform->SdkName(),
        display.record.Network(), display.placementDescription, display.SecondsSinceStart(), display.record.Revenue(),
        error));
}

// A caller's callback that throws must not keep the loading screen up.
template <class Step>
void RunCallerStep(const Step& step) {
    try {
        step();
    } catch (const std::exception& error) {
        AdvertLogError(std::string("An advert callback failed: ") + error.what());
    }
}

// Last step of each outcome, run after the caller's callback has returned. Clearing the three
// callbacks frees what they captured even if the adapter or the overlay still holds the display
// through its own closures.
void EndDisplay(AdvertDisplay& display) {
    if (display.loadingShown) LoadingScreenController::Display(false, "");
    display.adFullyWatched = nullptr;
    display.userCancelled = nullptr;
    display.completionError = nullptr;
    // Queued before the end event goes out, so a listener that throws cannot stop the loop from
    // loading a replacement.
    General::TimeCallbackHandler::CallbackAfterUnscaledTime(AdvertManager::AfterDisplayDelay,
                                                            AdvertManager::RefreshAutoCache);
    AdvertManager::AdDisplayEndAction().Invoke(display.adInfo);
}

// True the first time: a display has one outcome.
bool TakeOutcome(AdvertDisplay& display) { return !std::exchange(display.ended, true); }

// The three outcome functions share one order: claim the outcome, send the analytics step, log,
// call the caller, end the display. Claiming first means that a second report, even one made from
// inside the caller's callback, returns at once without another event or callback.
void OnWatched(const Display& display) {
    if (!TakeOutcome(*display)) return;
    SendInteraction(*display, AnalyticsAdvertInteractionType::Completed);
    AdvertLog("Ad fully watched. " + display->OutcomeDetails());
    if (display->adFullyWatched) RunCallerStep(display->adFullyWatched);
    EndDisplay(*display);
}

void OnCancelled(const Display& display) {
    if (!TakeOutcome(*display)) return;
    SendInteraction(*display, AnalyticsAdvertInteractionType::CancelledByUser);
    AdvertLog("User cancelled ad before complete. " + display->OutcomeDetails());
    if (display->userCancelled) RunCallerStep(display->userCancelled);
    EndDisplay(*display);
}

void OnFailed(const Display& display, const std::string& error) {
    if (!TakeOutcome(*display)) return;
    SendInteraction(*display, AnalyticsAdvertInteractionType::FailedToShow, error);
    AdvertLogError("Ad display failure. Ad type: " + display->TypeName() +
                   ", Placement ID: " + display->adInfo.PlacementId() + ", Error: " + error +
                   ", Network: " + display->record.Network() + ", Revenue: " + RevenueText(display->record.Revenue()) +
                   ", Time since display request: " + std::to_string(display->SecondsSinceStart()));
    // The lambda only adapts the callback to RunCallerStep, which takes a step without arguments.
    // It runs before OnFailed returns, so capturing by reference is enough.
    if (display->completionError) RunCallerStep([&] { display->completionError(error); });
    EndDisplay(*display);
}

// The editor's overlay with its three buttons; showing it uses up the dummy advert.
void ShowDummyAd(const Display& display) {
    AdvertManagerState& state = AdvertState();
    // Cleared before the template checks, so the dummy advert is used up even when the overlay
    // cannot be shown and the display ends as failed.
    state.hasDummyAd = false;
    if (!state.templateDummyAd) {
        // Goes through OnFailed and not straight to the callback, because the loading screen may
        // already be up and the start event has been raised; both need the matching end step.
        OnFailed(display, std::string("No dummy advert template ") + DummyAd::TemplateName);
        return;
    }
    DummyAd* dummy = engine::Instantiate<DummyAd>(*state.templateDummyAd);
    if (!dummy) {
        OnFailed(display, std::string("The dummy advert template ") + DummyAd::TemplateName + " has no DummyAd");
        return;
    }
    // The outcome runs caller code, which may destroy the overlay. The weak reference is therefore
    // asked again after the outcome, and Close is called only if the overlay still exists.
    engine::WeakRef<DummyAd> shown = dummy;
    auto closing = [shown](auto outcome) {
        return [shown, outcome] {
            outcome();
            if (DummyAd* overlay = shown.Get()) overlay->Close();
        };
    };
    dummy->completeAction = closing([display] { OnWatched(display); });
    dummy->closeEarlyAction = closing([display] { OnCancelled(display); });
    dummy->failedAction = closing([display] { OnFailed(display, "Dummy Ad Failed"); });
}

// The record of the advert's last load; one loaded by other means names the adapter, without revenue.
AdInstanceInfo RecordOf(const AdInfo& adInfo) {
    // Dummy adverts take the fallback below when the placement has no earlier record, since
    // RequestDummyAd stores none.
    AdvertManagerState& state = AdvertState();
    auto found = state.adInstanceInfosLookup.find(adInfo.PlacementId());
    if (found != state.adInstanceInfosLookup.end()) return found->second;
    return AdInstanceInfo(adInfo.PlacementId(), state.platform->GetType().Name(), 0);
}

}  // namespace

void AdvertManager::DisplayAd(AdType adType, std::string_view placementDescription, Callback adFullyWatched,
                              Callback userCancelled, ErrorCallback completionError) {
    // Without a configured advert of this type, DefaultAdInfo has already reported to
    // completionError and nothing more happens. The callbacks are moved only after that call, so
    // it still sees a usable completionError.
    if (const AdInfo* adInfo = DefaultAdInfo(adType, completionError))
        DisplayAd(*adInfo, placementDescription, std::move(adFullyWatched), std::move(userCancelled),
                  std::move(completionError));
}

void AdvertManager::DisplayAd(const AdInfo& adInfo, std::string_view placementDescription, Callback adFullyWatched,
                              Callback userCancelled, ErrorCallback completionError) {
    // A display refused here leaves no trace beyond the error callback: no loading screen, no
    // events, no analytics and no scheduled refresh.
    if (!IsAdLoaded(adInfo)) {
        const std::string& unavailable = AdvertState().unavailableReason;
        if (completionError)
            completionError("No ad cached: " + adInfo.ToString() +
                            (unavailable.empty() ? "" : " (adverts are unavailable: " + unavailable + ")"));
        return;
    }
    // The load record is copied now, because a later load of the same placement overwrites the
    // stored one and the outcome must report the network and revenue of the advert shown.
    auto display = std::make_shared<AdvertDisplay>(AdvertDisplay{adInfo, std::string(placementDescription),
                                                                 std::move(adFullyWatched), std::move(userCancelled),
                                                                 std::move(completionError), RecordOf(adInfo)});
    const bool fullScreen = adInfo.AdType() != AdType::Banner;
    display->loadingShown = fullScreen && AdvertState().settings->displayLoadingWhenDisplayAdCalled;
    if (display->loadingShown) LoadingScreenController::Display(true, "");
    AdDisplayStartAction().Invoke(adInfo);
    // Taken after the start event, so time spent in its listeners is not counted, and before the
    // first analytics step, which already reads it.
    display->start = engine::Time::RealtimeSinceStartup();
    SendInteraction(*display, AnalyticsAdvertInteractionType::StartedToView);
    if (UsesDummyAd()) {
        ShowDummyAd(display);
        return;
    }
    // Must come before the adapter is called, since showing the advert is what takes the focus
    // away. Banners leave the game in front and need no trigger.
    if (fullScreen) General::AppFocusMethodBroadcaster::SetAppFocusTriggerInfo(FocusTrigger);
    AdvertLog("Start display ad. Ad type: " + display->TypeName());
    // Each closure shares ownership of the display and keeps it alive until the adapter lets go of
    // them. A refusal by the adapter also arrives through the error closure, so it ends the
    // display like any other failure.
    AdvertState().platform->DisplayAd(
        adInfo, [display] { OnWatched(display); }, [display] { OnCancelled(display); },
        [display](const std::string& error) { OnFailed(display, error); });
}

}  // namespace Vorn::Adverts
