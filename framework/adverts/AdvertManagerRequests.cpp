// The advert service's requests and its pre-loading loop.
#include <string>

#include "engine/loop/Time.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/adverts/AdvertManagerState.h"
#include "framework/adverts/RevenueText.h"
#include "framework/general/TimeCallbackHandler.h"

namespace Vorn::Adverts {

namespace {

std::string TypeName(const AdInfo& adInfo) { return std::string(ToString(adInfo.AdType())); }

// Whole seconds, rounded down: a request that took 2.9 s counts as 2.
int SecondsSince(double start) { return static_cast<int>(engine::Time::RealtimeSinceStartup() - start); }

// The record and the time are stored before the callback, so code in it that displays the advert
// finds them. In the pre-loading loop the callback is RefreshAutoCache, which may begin the next
// request; that request's begin event then comes before this one's completed event.
void OnRequestSucceeded(const AdInfo& adInfo, const AdInstanceInfo& info, double start,
                        const AdvertManager::Callback& complete) {
    const int seconds = SecondsSince(start);
    AdvertLog("Request advert success. Ad type: " + TypeName(adInfo) + ", Placement ID: " + adInfo.PlacementId() +
              ", Network: " + info.Network() + ", Revenue: " + RevenueText(info.Revenue()) +
              ", Request total time: " + std::to_string(seconds));
    AdvertManagerState& state = AdvertState();
    state.adInstanceInfosLookup.insert_or_assign(adInfo.PlacementId(), info);
    state.lastRequestedTotalTimes[adInfo.AdType()] = seconds;
    if (complete) complete();
    AdvertManager::AdRequestCompletedAction().Invoke(AdRequestInfo(adInfo, seconds));
}

// The time of a failed request is kept too, but the placement's load record is left alone and
// still describes its last success.
void OnRequestFailed(const AdInfo& adInfo, const std::string& error, double start,
                     const AdvertManager::ErrorCallback& failed) {
    const int seconds = SecondsSince(start);
    AdvertLogError("Request advert fail. Ad type: " + TypeName(adInfo) + ", Placement ID: " + adInfo.PlacementId() +
                   ", Error: " + error + ", Request total time: " + std::to_string(seconds));
    AdvertState().lastRequestedTotalTimes[adInfo.AdType()] = seconds;
    if (failed) failed(error);
    AdvertManager::AdRequestFailedAction().Invoke(error);
}

// The dummy advert of the editor: loaded at once, or refused when the settings ask for failures.
void RequestDummyAd(const AdvertManager::Callback& complete, const AdvertManager::ErrorCallback& failed) {
    // Answers within the call and stores neither a load record nor a time.
    AdvertManagerState& state = AdvertState();
    if (state.settings->editorFailRequestDummyAds) {
        ReportAdvertFailure("Request Editor dummy ad fail (option to fail is set in advert settings)", failed);
        return;
    }
    AdvertLog("Retrieved Editor dummy ad");
    // Set before the callback, which in the loop is RefreshAutoCache and asks again at once what
    // is loaded.
    state.hasDummyAd = true;
    if (complete) complete();
}

// An empty reason means the adapter has not finished starting, so a later request may succeed.
// With a reason set, adverts stay unavailable for the run.
std::string NotStartedReason() {
    const std::string& unavailable = AdvertState().unavailableReason;
    return unavailable.empty() ? "Request Ad failed. Platform not initialized yet"
                               : "Request Ad failed. Adverts are unavailable: " + unavailable;
}

}  // namespace

void AdvertManager::RequestAd(AdType adType, Callback complete, ErrorCallback failed) {
    if (const AdInfo* adInfo = DefaultAdInfo(adType, failed))
        RequestAd(*adInfo, std::move(complete), std::move(failed));
}

void AdvertManager::RequestAd(const AdInfo& adInfo, Callback complete, ErrorCallback failed) {
    // Checked first because everything below relies on the adapter being there and started.
    if (!IsInitialized()) {
        ReportAdvertFailure(NotStartedReason(), failed);
        return;
    }
    // A duplicate request is an error for its caller, who does not get to share the answer of the
    // running one. The begin event is raised only for requests that pass this check.
    if (IsAdOfTypeRequested(adInfo) || IsAdLoaded(adInfo)) {
        ReportAdvertFailure("Request Ad failed. Ad is already requested or loaded. AdType: " + TypeName(adInfo) +
                                ". PlacementId: " + adInfo.PlacementId(),
                            failed);
        return;
    }
    BeginAdRequestAction().Invoke(adInfo);
    if (UsesDummyAd()) {
        RequestDummyAd(complete, failed);
        return;
    }
    const double start = engine::Time::RealtimeSinceStartup();
    AdvertLog("Start request ad. Ad type: " + TypeName(adInfo) + ", Placement ID: " + adInfo.PlacementId());
    // The closures copy the advert and the start time, as the answer may come after this call has
    // returned.
    AdvertState().platform->RequestAd(
        adInfo,
        [adInfo, start, complete](const AdInstanceInfo& info) { OnRequestSucceeded(adInfo, info, start, complete); },
        [adInfo, start, failed](const std::string& error) { OnRequestFailed(adInfo, error, start, failed); });
}

// With adverts A, B and C and only A loaded, one step skips A, requests B and returns. When B
// loads, the next step skips both and requests C. If B fails, the scan starts over from A after 3
// s and tries B again. This exit and the removed one below schedule nothing, so the loop rests
// until something calls it again.
void AdvertManager::RefreshAutoCache() {
    AdvertLog("Called RefreshAutoCache");
    if (!IsInitialized()) {
        AdvertLog("Advert platform is not initialized. Exiting caching advert process");
        return;
    }
    if (HasRemovedAds()) {
        AdvertLog("Adverts are removed. Exiting caching advert process");
        return;
    }
    // If the running request came from this loop, its answer calls this function again, so leaving
    // here loses no step.
    if (IsAnyTypeOfAdRequested()) {
        AdvertLog(
            "Is already requesting an advert. Exiting caching advert process. Requesting one advert at a time seems "
            "to reduce request time");
        return;
    }
    for (const AdInfo& adInfo : AdvertState().adPlacementInfos) {
        if (IsAdLoaded(adInfo) || IsAdOfTypeRequested(adInfo)) continue;
        AdvertLog("AutoCache is now requesting ad. Ad type: " + TypeName(adInfo) +
                  ". Placement: " + adInfo.PlacementId());
        RequestAd(
            adInfo, [] { RefreshAutoCache(); },
            [](const std::string&) {
                General::TimeCallbackHandler::CallbackAfterUnscaledTime(RequestRetryDelay, RefreshAutoCache);
            });
        // Ends the scan after one request. The answer may already have come inside RequestAd and
        // run a nested step, so going on would repeat its work.
        return;
    }
    // Everything is loaded; the refresh that follows the end of a display sets the loop going
    // again.
    AdvertLog("Refresh auto cache called but currently don't need to download an advert");
}

}  // namespace Vorn::Adverts
