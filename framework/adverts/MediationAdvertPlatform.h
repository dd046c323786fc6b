#pragma once
// The program's advert-network adapter: the service's advert operations on the ads-mediation SDK
// (platform/adverts), by ad-unit id. It starts the SDK with the app key, loads and shows
// interstitial and rewarded adverts and banners, reports each load with the network that filled
// it, turns the SDK's revenue callbacks into ImpressionLevelRevenueData, passes the player's
// consent and opens the SDK's debugger.
//
// Every load and show holds its own SDK subscriptions and takes only the callbacks of its own ad
// unit; they are dropped when it ends. An SDK that never answers does not hold the game: a load
// fails after LoadTimeLimit, and a show whose advert has not reached the screen fails after
// ShowTimeLimit, with a log line; an answer that comes later finds no subscription and is
// ignored (a late load still leaves its advert ready in the SDK, and so loaded).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/adverts/AdvertPlatform.h"
#include "framework/adverts/MediationCall.h"
#include "platform/adverts/AdsMediationSdk.h"

namespace Vorn::Adverts {

class MediationAdvertPlatform : public AdvertPlatform {
    VORN_CLASS(MediationAdvertPlatform, AdvertPlatform)

public:
    static constexpr const char* MediationSdkName = "AdsMediation";
    // Names the mediation service in the revenue data.
    static constexpr const char* RevenueAdPlatform = "Mediation";
    static constexpr const char* EditorNetworkName = "Editor";
    static constexpr float EditorBannerLoadSeconds = 0.5f;
    static constexpr float LoadTimeLimit = 60;
    static constexpr float ShowTimeLimit = 10;

    std::string SdkName() const override { return MediationSdkName; }
    bool HasDebuggingTool() const override { return true; }
    void StartDebuggingTool() override;
    bool RequiresDummyAdInEditor() const override { return false; }
    // Interstitial and rewarded adverts as the SDK reports them ready; a banner once it has
    // loaded, for good.
    bool HasAd(const AdInfo& adInfo) const override;
    void OnGrantedDataCollectionConsent(bool consentGiven) override;
    // Moves the banner shown last, whichever banner the call is about; nothing before one was shown.
    void UpdateBannerPosition(Adverts::BannerPosition position) override;

    // The SDK's position for the stored banner position.
    platform::adverts::MediationBannerPosition ConvertVornBannerPosition() const;
    const std::vector<std::string>& LoadedBannerIds() const { return loadedBannerIds; }
    const std::map<AdType, AdInstanceInfo>& AdInstanceInfos() const { return adInstanceInfos; }
    const std::string& LastDisplayedBannerAdId() const { return lastDisplayedBannerAdId; }
    // The SDK this adapter talks to, taken from platform::adverts::AdsMediation on first use.
    platform::adverts::AdsMediationSdk& Sdk() const;

protected:
    void ProcessInitialize(const std::string& appId, Callback onComplete) override;
    void ProcessRequestAd(const AdInfo& adInfo, LoadedCallback complete, ErrorCallback failed) override;
    void ProcessDisplayAd(const AdInfo& adInfo, Callback adFullyWatched, Callback userCancelled,
                          ErrorCallback completionError) override;
    void ProcessHideAd(const AdInfo& adInfo) override;
    void ProcessCloseAd(const AdInfo& adInfo) override;

private:
    platform::adverts::MediationAdEvents& EventsOf(AdType adType) const;
    void SubscribeRevenue();
    void OnRevenuePaid(const platform::adverts::MediationAdInfo& info);
    // A new call for the ad unit's loads or shows; it replaces the unit's earlier one.
    std::shared_ptr<MediationCall> StartCall(const std::string& kind, const AdInfo& adInfo);
    void LoadFullScreen(const AdInfo& adInfo, LoadedCallback complete, ErrorCallback failed);
    void LoadBanner(const AdInfo& adInfo, LoadedCallback complete, ErrorCallback failed);
    void ShowFullScreen(const AdInfo& adInfo, Callback adFullyWatched, Callback userCancelled,
                        ErrorCallback completionError);
    void HoldLoadFailed(const std::shared_ptr<MediationCall>& call, const AdInfo& adInfo, ErrorCallback failed);

    mutable std::shared_ptr<platform::adverts::AdsMediationSdk> sdk;
    std::vector<std::string> loadedBannerIds;
    std::map<AdType, AdInstanceInfo> adInstanceInfos;
    std::string lastDisplayedBannerAdId;
    engine::EventHandle initialized;
    std::vector<engine::EventHandle> revenueHandles;
    std::map<std::string, std::shared_ptr<MediationCall>> calls;
};

}  // namespace Vorn::Adverts
