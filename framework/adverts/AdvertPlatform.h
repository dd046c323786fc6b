#pragma once
// Base of the one advert-network adapter. It keeps the state of every advert in four sets
// (requested, loaded, displaying, hidden) and wraps the adapter's own operations, so that the
// state stays right whatever the network reports; an adapter implements only the network
// calls. Every refusal writes an error to the engine log and, where the caller gave one, hands
// the same text to its failure callback. Only banners are hidden or closed (a shown or a hidden
// one): for any other kind both are refused and change nothing. Main thread only; an adapter
// calls the callbacks it is given on the main thread.

#include <functional>
#include <string>
#include <unordered_set>

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "framework/adverts/AdInfo.h"
#include "framework/adverts/AdInstanceInfo.h"
#include "framework/adverts/AdType.h"
#include "framework/adverts/BannerPosition.h"
#include "framework/adverts/ImpressionLevelRevenueData.h"

namespace Vorn::Adverts {

class AdvertPlatform : public engine::Reflected {
    VORN_CLASS(AdvertPlatform, engine::Reflected)

public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using LoadedCallback = std::function<void(const AdInstanceInfo&)>;
    using AdInfoSet = std::unordered_set<AdInfo, AdInfoHash>;

    // ---- Network operations, in slot order
    virtual std::string SdkName() const = 0;
    virtual bool HasDebuggingTool() const = 0;
    virtual void StartDebuggingTool() = 0;
    // When true, the editor shows the service's dummy advert instead of this adapter's.
    virtual bool RequiresDummyAdInEditor() const { return true; }
    // A build-time flag; nothing reads it at run time.
    virtual bool AutoAddsSDKAdNetworkIdsToPList() const { return true; }
    virtual Callback SkAdNetworkFetchRequest() const { return skAdNetworkFetchRequest; }
    // Whether the advert can be shown now; the base answers from its loaded set.
    virtual bool HasAd(const AdInfo& adInfo) const { return adLoadedMap.contains(adInfo); }
    virtual void OnGrantedDataCollectionConsent(bool consentGiven) = 0;
    // Moves a banner that is displaying or hidden.
    virtual void UpdateBannerPosition(Adverts::BannerPosition position) = 0;

    // ---- Wrapped operations
    // Starts the network; IsInitialized is true before `onComplete` runs.
    void Initialize(const std::string& appId, Callback onComplete);
    void RequestAd(const AdInfo& adInfo, LoadedCallback complete, ErrorCallback failed);
    // Exactly one of the three callbacks runs for a display that starts, and `completionError`
    // with the refusal's text for one that does not.
    void DisplayAd(const AdInfo& adInfo, Callback adFullyWatched, Callback userCancelled,
                   ErrorCallback completionError);
    bool HideAd(const AdInfo& adInfo);
    void CloseAd(const AdInfo& adInfo);

    // ---- State
    bool IsInitialized() const { return isInitialized; }
    bool IsAdOfTypeRequested(const AdInfo& adInfo) const { return adRequestedMap.contains(adInfo); }
    bool IsDisplayingAd(const AdInfo& adInfo) const { return adDisplayingMap.contains(adInfo); }
    bool IsHidingAd(const AdInfo& adInfo) const { return adHiddenMap.contains(adInfo); }
    bool IsDisplayingAd(AdType adType) const { return AnyOfType(adDisplayingMap, adType); }
    bool IsHidingAd(AdType adType) const { return AnyOfType(adHiddenMap, adType); }
    bool IsAdActive(AdType adType) const { return IsDisplayingAd(adType) || IsHidingAd(adType); }
    const AdInfoSet& RequestedAds() const { return adRequestedMap; }
    const AdInfoSet& LoadedAds() const { return adLoadedMap; }
    const AdInfoSet& DisplayingAds() const { return adDisplayingMap; }
    const AdInfoSet& HiddenAds() const { return adHiddenMap; }

    Adverts::BannerPosition BannerPosition() const { return bannerPosition; }
    // Moves an active banner at once; otherwise the next banner made takes it.
    void SetBannerPosition(Adverts::BannerPosition position);

    // ---- Events
    engine::Event<const AdInfo&>& AdExpiredAction() { return adExpiredAction; }
    engine::Event<const ImpressionLevelRevenueData&>& ReceivedImpressionLevelRevenueDataAction() {
        return receivedImpressionLevelRevenueDataAction;
    }

protected:
    virtual void ProcessInitialize(const std::string& appId, Callback onComplete) = 0;
    virtual void ProcessRequestAd(const AdInfo& adInfo, LoadedCallback complete, ErrorCallback failed) = 0;
    virtual void ProcessDisplayAd(const AdInfo& adInfo, Callback adFullyWatched, Callback userCancelled,
                                  ErrorCallback completionError) = 0;
    virtual void ProcessHideAd(const AdInfo& adInfo) = 0;
    virtual void ProcessCloseAd(const AdInfo& adInfo) = 0;

    // For adapters: the network dropped the advert.
    void OnAdExpired(const AdInfo& adInfo);
    void RaiseImpressionLevelRevenueData(const ImpressionLevelRevenueData& data) {
        receivedImpressionLevelRevenueDataAction.Invoke(data);
    }
    void SetSkAdNetworkFetchRequest(Callback request) { skAdNetworkFetchRequest = std::move(request); }

private:
    static bool AnyOfType(const AdInfoSet& set, AdType adType);
    // Logs the refusal as an error and hands it to `failed` when given.
    static void Refuse(const std::string& error, const ErrorCallback& failed);

    AdInfoSet adRequestedMap;
    AdInfoSet adLoadedMap;
    AdInfoSet adDisplayingMap;
    AdInfoSet adHiddenMap;
    bool isInitialized = false;
    Adverts::BannerPosition bannerPosition = Adverts::BannerPosition::BottomCenter;
    Callback skAdNetworkFetchRequest;
    engine::Event<const AdInfo&> adExpiredAction;
    engine::Event<const ImpressionLevelRevenueData&> receivedImpressionLevelRevenueDataAction;
};

}  // namespace Vorn::Adverts
