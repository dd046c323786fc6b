/*
 * Carries out the base class's network operations through the mediation SDK, whose answers arrive
 * as events shared by all ad units of a kind. Each load of an advert and each full-screen show
 * gets a MediationCall, kept in `calls`, which holds its event subscriptions and time limit. A
 * handler first checks that the event is for its ad unit and that the call still waits, then ends
 * the call and runs one callback. Subscriptions are made before the SDK is told to act, so an
 * early answer is not lost. Banners have no show call, as they report no outcome.
 */
#include "framework/adverts/MediationAdvertPlatform.h"

#include <algorithm>
#include <utility>

#include "engine/platform/RuntimePlatform.h"
#include "framework/general/TimeCallbackHandler.h"
#include "platform/adverts/AdsMediation.h"

namespace Vorn::Adverts {

namespace {

using platform::adverts::MediationAdInfo;
using platform::adverts::MediationBannerPosition;
using platform::adverts::MediationErrorInfo;
using platform::adverts::MediationReward;

// The call, while it waits, when `adUnitId` is its own ad unit.
std::shared_ptr<MediationCall> Answering(const std::weak_ptr<MediationCall>& weak, const std::string& ownAdUnitId,
                                         const std::string& adUnitId) {
    // An event for another unit of the same kind reaches this handler too and must not settle this
    // call. Null also comes back when the call was replaced or has already ended, so a repeated
    // answer does nothing.
    if (adUnitId != ownAdUnitId) return nullptr;
    std::shared_ptr<MediationCall> call = weak.lock();
    return call && !call->HasEnded() ? call : nullptr;
}

// The cast drops the fraction: 2.9 gives "2 seconds".
std::string Seconds(float seconds) { return std::to_string(static_cast<int>(seconds)) + " seconds"; }

}  // namespace

// Looked up at the first use and kept, so const queries can come before ProcessInitialize.
platform::adverts::AdsMediationSdk& MediationAdvertPlatform::Sdk() const {
    if (!sdk) sdk = platform::adverts::AdsMediation::Current();
    return *sdk;
}

void MediationAdvertPlatform::StartDebuggingTool() {
    if (!engine::Platform::IsEditor()) Sdk().ShowMediationDebugger();
}

// Asks the SDK itself for full-screen adverts instead of the base's loaded set, so the answer
// follows what the SDK can show now. Banners are answered from the ids that LoadBanner recorded.
bool MediationAdvertPlatform::HasAd(const AdInfo& adInfo) const {
    const std::string& adUnitId = adInfo.PlacementId();
    switch (adInfo.AdType()) {
        case AdType::Interstitial:
            return Sdk().IsInterstitialReady(adUnitId);
        case AdType::VideoReward:
            return Sdk().IsRewardedAdReady(adUnitId);
        case AdType::Banner:
            return std::find(loadedBannerIds.begin(), loadedBannerIds.end(), adUnitId) != loadedBannerIds.end();
    }
    return false;
}

void MediationAdvertPlatform::OnGrantedDataCollectionConsent(bool consentGiven) {
    Sdk().SetHasUserConsent(consentGiven);
}

// The argument is unused because the conversion reads BannerPosition(), so the base's stored
// position must be the new one before this is called. Without a banner shown so far there is
// nothing to move.
void MediationAdvertPlatform::UpdateBannerPosition(Adverts::BannerPosition /*position*/) {
    if (!lastDisplayedBannerAdId.empty())
        Sdk().UpdateBannerPosition(lastDisplayedBannerAdId, ConvertVornBannerPosition());
}

MediationBannerPosition MediationAdvertPlatform::ConvertVornBannerPosition() const {
    switch (BannerPosition()) {
        case Adverts::BannerPosition::BottomCenter:
            return MediationBannerPosition::BottomCenter;
        case Adverts::BannerPosition::TopCenter:
            return MediationBannerPosition::TopCenter;
        case Adverts::BannerPosition::BottomLeft:
            return MediationBannerPosition::BottomLeft;
        case Adverts::BannerPosition::BottomRight:
            return MediationBannerPosition::BottomRight;
        case Adverts::BannerPosition::TopLeft:
            return MediationBannerPosition::TopLeft;
        case Adverts::BannerPosition::TopRight:
            return MediationBannerPosition::TopRight;
        case Adverts::BannerPosition::Center:
            return MediationBannerPosition::Centered;
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return MediationBannerPosition::BottomCenter;
}

// ---- Start

void MediationAdvertPlatform::ProcessInitialize(const std::string& appId, Callback onComplete) {
    // Subscribed before InitializeSdk, which may answer quickly. The handle is dropped at the
    // first event, so a repeated one cannot subscribe to revenue a second time.
    initialized = Sdk().SdkInitialized().Subscribe([this, onComplete = std::move(onComplete)] {
        initialized.Reset();
        SubscribeRevenue();
        onComplete();
    });
    for (AdType adType : AllAdTypes) adInstanceInfos[adType] = AdInstanceInfo();
    Sdk().SetSdkKey(appId);
    Sdk().InitializeSdk();
}

// Also listens to the MRec events, a format that EventsOf does not hand out for any advert type,
// so its revenue is reported as well.
void MediationAdvertPlatform::SubscribeRevenue() {
    for (platform::adverts::MediationAdEvents* events :
         {&Sdk().Interstitial(), &Sdk().Rewarded(), &Sdk().Banner(), &Sdk().MRec()})
        revenueHandles.push_back(events->revenuePaid.Subscribe(
            [this](const std::string& /*adUnitId*/, const MediationAdInfo& info) { OnRevenuePaid(info); }));
}

// The SDK's network name becomes the advert source, while the platform is the fixed
// RevenueAdPlatform. The currency is fixed to USD and the precision is left empty.
void MediationAdvertPlatform::OnRevenuePaid(const MediationAdInfo& info) {
    RaiseImpressionLevelRevenueData(ImpressionLevelRevenueData(RevenueAdPlatform, info.networkName, info.adUnitId,
                                                               info.adFormat, info.revenue, "USD", ""));
}

platform::adverts::MediationAdEvents& MediationAdvertPlatform::EventsOf(AdType adType) const {
    switch (adType) {
        case AdType::Interstitial:
            return Sdk().Interstitial();
        case AdType::VideoReward:
            return Sdk().Rewarded();
        case AdType::Banner:
            return Sdk().Banner();
    }
    return Sdk().Interstitial();
}

// The key joins kind and advert, so a "show" does not replace a "load" of the same unit. The map
// keeps the call alive; handlers take only a weak pointer, because a call that holds handlers
// holding the call would never be freed.
std::shared_ptr<MediationCall> MediationAdvertPlatform::StartCall(const std::string& kind, const AdInfo& adInfo) {
    auto call = std::make_shared<MediationCall>("the " + kind + " of " + adInfo.ToString());
    // The unit's earlier call of the kind goes, with its subscriptions if it still waits.
    calls[kind + " " + adInfo.ToString()] = call;
    return call;
}

// ---- Loading

void MediationAdvertPlatform::ProcessRequestAd(const AdInfo& adInfo, LoadedCallback complete, ErrorCallback failed) {
    if (adInfo.AdType() == AdType::Banner)
        LoadBanner(adInfo, std::move(complete), std::move(failed));
    else
        LoadFullScreen(adInfo, std::move(complete), std::move(failed));
}

void MediationAdvertPlatform::LoadFullScreen(const AdInfo& adInfo, LoadedCallback complete, ErrorCallback failed) {
    std::shared_ptr<MediationCall> call = StartCall("load", adInfo);
    std::weak_ptr<MediationCall> weak = call;
    const std::string adUnitId = adInfo.PlacementId();
    call->Hold(EventsOf(adInfo.AdType())
                   .loaded.Subscribe([weak, adUnitId, complete](const std::string& unit, const MediationAdInfo& info) {
                       std::shared_ptr<MediationCall> answered = Answering(weak, adUnitId, unit);
                       if (!answered) return;
                       // Ended before the callback runs, so the call is already settled if the
                       // callback requests the same advert again.
                       answered->End();
                       complete(AdInstanceInfo(adUnitId, info.networkName, info.revenue));
                   }));
    HoldLoadFailed(call, adInfo, failed);
    if (adInfo.AdType() == AdType::Interstitial)
        Sdk().LoadInterstitial(adUnitId);
    else
        Sdk().LoadRewardedAd(adUnitId);
}

void MediationAdvertPlatform::LoadBanner(const AdInfo& adInfo, LoadedCallback complete, ErrorCallback failed) {
    std::shared_ptr<MediationCall> call = StartCall("load", adInfo);
    std::weak_ptr<MediationCall> weak = call;
    const std::string adUnitId = adInfo.PlacementId();
    // Shared by the SDK's loaded event and the editor's timer. Whichever comes first ends the
    // call, and the other then finds it ended or gone and returns.
    auto loadStep = [this, weak, adUnitId, complete](const std::string& network, double revenue) {
        std::shared_ptr<MediationCall> loading = weak.lock();
        if (!loading || loading->HasEnded()) return;
        loading->End();
        // The same unit can be loaded more than once, so its id is added only when it is not yet
        // listed.
        if (std::find(loadedBannerIds.begin(), loadedBannerIds.end(), adUnitId) == loadedBannerIds.end())
            loadedBannerIds.push_back(adUnitId);
        complete(AdInstanceInfo(adUnitId, network, revenue));
    };
    call->Hold(Sdk().Banner().loaded.Subscribe(
        [weak, adUnitId, loadStep](const std::string& unit, const MediationAdInfo& info) {
            if (Answering(weak, adUnitId, unit)) loadStep(info.networkName, info.revenue);
        }));
    HoldLoadFailed(call, adInfo, failed);
    // The banner is created at the position stored in the base, which is how a position set while
    // no banner was active takes effect.
    Sdk().CreateBanner(adUnitId, ConvertVornBannerPosition());
    // The editor's SDK never fills a banner.
    if (engine::Platform::IsEditor())
        General::TimeCallbackHandler::CallbackAfterUnscaledTime(EditorBannerLoadSeconds,
                                                                [loadStep] { loadStep(EditorNetworkName, 0); });
}

// Only its own ad unit's failures fail a load; the time limit ends a load that gets no answer.
void MediationAdvertPlatform::HoldLoadFailed(const std::shared_ptr<MediationCall>& call, const AdInfo& adInfo,
                                             ErrorCallback failed) {
    std::weak_ptr<MediationCall> weak = call;
    const std::string adUnitId = adInfo.PlacementId();
    call->Hold(
        EventsOf(adInfo.AdType())
            .loadFailed.Subscribe([weak, adUnitId, failed](const std::string& unit, const MediationErrorInfo& error) {
                std::shared_ptr<MediationCall> answered = Answering(weak, adUnitId, unit);
                if (!answered) return;
                answered->End();
                failed(error.message);
            }));
    // The text is made now and captured by value, since the advert reference may no longer be
    // valid when the limit runs out.
    call->LimitTo(LoadTimeLimit, [failed, text = adInfo.ToString()] {
        failed("No answer to the load of " + text + " within " + Seconds(LoadTimeLimit));
    });
}

// ---- Showing

void MediationAdvertPlatform::ProcessDisplayAd(const AdInfo& adInfo, Callback adFullyWatched, Callback userCancelled,
                                               ErrorCallback completionError) {
    if (adInfo.AdType() != AdType::Banner) {
        ShowFullScreen(adInfo, std::move(adFullyWatched), std::move(userCancelled), std::move(completionError));
        return;
    }
    // A banner reports no outcome: it stays displaying until it is hidden or closed.
    Sdk().ShowBanner(adInfo.PlacementId());
    // Remembered for UpdateBannerPosition. Hiding does not clear it, so a hidden banner can still
    // be moved.
    lastDisplayedBannerAdId = adInfo.PlacementId();
}

// An interstitial is watched whenever it is hidden; a rewarded advert only after its reward.
void MediationAdvertPlatform::ShowFullScreen(const AdInfo& adInfo, Callback adFullyWatched, Callback userCancelled,
                                             ErrorCallback completionError) {
    std::shared_ptr<MediationCall> call = StartCall("show", adInfo);
    std::weak_ptr<MediationCall> weak = call;
    const std::string adUnitId = adInfo.PlacementId();
    const bool grantsReward = adInfo.AdType() == AdType::VideoReward;
    // Shared by the reward and hidden handlers, which are separate copies of the captures; a plain
    // bool would be copied into each and the reward never seen.
    auto rewarded = std::make_shared<bool>(false);
    platform::adverts::MediationAdEvents& events = EventsOf(adInfo.AdType());
    // This event settles nothing: it marks the call as on screen, and the outcome still comes from
    // the hidden or displayFailed event.
    call->Hold(events.displayed.Subscribe([weak, adUnitId](const std::string& unit, const MediationAdInfo&) {
        if (std::shared_ptr<MediationCall> shown = Answering(weak, adUnitId, unit)) shown->OnScreen();
    }));
    if (grantsReward)
        call->Hold(events.rewardReceived.Subscribe(
            [weak, adUnitId, rewarded](const std::string& unit, const MediationReward&, const MediationAdInfo&) {
                if (Answering(weak, adUnitId, unit)) *rewarded = true;
            }));
    // A rewarded advert that gets its reward and is then hidden runs adFullyWatched; hidden with
    // the flag still false, it runs userCancelled. An interstitial has no reward to wait for, so
    // it goes straight to adFullyWatched.
    call->Hold(events.hidden.Subscribe([weak, adUnitId, grantsReward, rewarded, adFullyWatched, userCancelled](
                                           const std::string& unit, const MediationAdInfo&) {
        std::shared_ptr<MediationCall> answered = Answering(weak, adUnitId, unit);
        if (!answered) return;
        answered->End();
        if (!grantsReward || *rewarded)
            adFullyWatched();
        else
            userCancelled();
    }));
    // Ends the call like the hidden handler does, so at most one of the two reports an outcome.
    call->Hold(events.displayFailed.Subscribe([weak, adUnitId, completionError](const std::string& unit,
                                                                                const MediationErrorInfo& error,
                                                                                const MediationAdInfo&) {
        std::shared_ptr<MediationCall> answered = Answering(weak, adUnitId, unit);
        if (!answered) return;
        answered->End();
        completionError(error.message);
    }));
    call->LimitTo(ShowTimeLimit, [completionError, text = adInfo.ToString()] {
        completionError(text + " did not reach the screen within " + Seconds(ShowTimeLimit));
    });
    // Comes last, when the handlers and the limit are in place.
    if (grantsReward)
        Sdk().ShowRewardedAd(adUnitId);
    else
        Sdk().ShowInterstitial(adUnitId);
}

// No check of the kind is needed here or in ProcessCloseAd: the base refuses both for anything but
// a banner.
void MediationAdvertPlatform::ProcessHideAd(const AdInfo& adInfo) { Sdk().HideBanner(adInfo.PlacementId()); }

void MediationAdvertPlatform::ProcessCloseAd(const AdInfo& adInfo) { Sdk().DestroyBanner(adInfo.PlacementId()); }

}  // namespace Vorn::Adverts
