#pragma once
// The advert service. Before the first scene it reads AdvertSettings, takes the adverts
// configured for the running platform and finds the one advert-network adapter by type scan.
// Once the first valid scene has loaded and the player has accepted the terms, it passes the
// consent to the adapter, starts it, and keeps one advert at a time loading in the background
// (the pre-loading loop): every configured advert in turn, the next one when a load succeeds, 3 s
// after one fails and 0.5 s after a display ends.
//
// Screens ask IsAdLoaded(AdType::VideoReward) to enable their advert buttons and call DisplayAd
// with a placement name. The service covers the wait with the loading screen, marks the coming
// focus loss as the program's own, reports the display's steps as analytics events and calls
// back exactly one of the callbacks, before it hides the loading screen and raises
// AdDisplayEndAction. Durations are whole seconds of the engine's real time since start-up.
//
// Without settings, placements or an adapter, adverts are unavailable for the run: nothing is
// loaded, and every request and display is reported to its caller as failed. Adverts count as
// removed exactly while ManualRemoveAds is set (memory only; nothing in the game sets it): the
// loop then requests nothing and the game grants advert rewards without an advert.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "framework/adverts/AdInfo.h"
#include "framework/adverts/AdInstanceInfo.h"
#include "framework/adverts/AdRequestInfo.h"
#include "framework/adverts/AdType.h"
#include "framework/adverts/AdvertPlatform.h"
#include "framework/adverts/AdvertSettings.h"
#include "framework/adverts/BannerPosition.h"
#include "framework/adverts/ImpressionLevelRevenueData.h"

namespace Vorn::Adverts {

class AdvertManager {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string&)>;

    AdvertManager() = delete;

    static constexpr float AutoCacheStartDelay = 1.0f;
    static constexpr float RequestRetryDelay = 3.0f;
    static constexpr float AfterDisplayDelay = 0.5f;
    static constexpr const char* FocusTrigger = "watch_ad";

    // ---- State
    // Null without a readable settings asset.
    static const Vorn::Adverts::AdvertSettings* AdvertSettings();
    // Null while adverts are unavailable.
    static Vorn::Adverts::AdvertPlatform* AdvertPlatform();
    static const std::vector<AdInfo>& AdPlacementInfos();
    // The first configured advert of each type.
    static const std::map<AdType, AdInfo>& DefaultAdInfos();
    // The last successful load of each ad unit.
    static const std::map<std::string, AdInstanceInfo>& AdInstanceInfosLookup();
    // Whole seconds of the last finished request of each type.
    static const std::map<AdType, int>& LastRequestedTotalTimes();
    static bool HasDummyAd();
    static bool HasInitialized();
    static bool IsInitialized();

    static bool HasRemovedAds();
    static bool ManualRemoveAds();
    // Raises HasRemovedAdsStateUpdated with every assignment.
    static void SetManualRemoveAds(bool removed);

    // ---- Queries (a by-type query asks about the type's first configured advert)
    static bool HasMetadataForAdType(AdType adType);
    static bool IsAdLoaded(AdType adType);
    static bool IsAdLoaded(const AdInfo& adInfo);
    static bool IsAdOfTypeRequested(AdType adType);
    static bool IsAdOfTypeRequested(const AdInfo& adInfo);
    static bool IsAnyTypeOfAdRequested();
    static bool IsAdActive(AdType adType);
    static bool IsDisplayingAd(AdType adType);
    static bool IsDisplayingAd(const AdInfo& adInfo);

    // ---- Operations; every callback may be absent
    static void RequestAd(AdType adType, Callback complete, ErrorCallback failed);
    static void RequestAd(const AdInfo& adInfo, Callback complete, ErrorCallback failed);
    // Exactly one callback per display that starts. One that does not start (nothing loaded,
    // adverts unavailable) calls only `completionError`, with "No ad cached: " and the advert.
    static void DisplayAd(AdType adType, std::string_view placementDescription, Callback adFullyWatched,
                          Callback userCancelled, ErrorCallback completionError);
    static void DisplayAd(const AdInfo& adInfo, std::string_view placementDescription, Callback adFullyWatched,
                          Callback userCancelled, ErrorCallback completionError);
    static bool HideAd(AdType adType);
    static bool HideAd(const AdInfo& adInfo);
    static void CloseAd(AdType adType);
    static void CloseAd(const AdInfo& adInfo);
    static void UpdateBannerPosition(BannerPosition position);
    static bool CurrentPlatformHasDebuggingTool();
    static void StartCurrentPlatformDebuggingTool();
    // One step of the pre-loading loop.
    static void RefreshAutoCache();

    // ---- Events
    static engine::Event<>& InitializeCompleteAction();
    static engine::Event<const AdInfo&>& BeginAdRequestAction();
    static engine::Event<const AdRequestInfo&>& AdRequestCompletedAction();
    static engine::Event<const std::string&>& AdRequestFailedAction();
    static engine::Event<const AdInfo&>& AdDisplayStartAction();
    static engine::Event<const AdInfo&>& AdDisplayEndAction();
    static engine::Event<const ImpressionLevelRevenueData&>& AdImpressionAction();
    static engine::Event<bool>& HasRemovedAdsStateUpdated();

    // Load initialiser: settings, placements and the adapter; the start at the first valid scene.
    static void Initialize();

private:
    static void OnLoadedFirstValidScene();
    static void StartPlatform();
    static void OnPlatformInitialized();
    static void ForwardConsent();
    static bool UsesDummyAd();
    // The type's first configured advert; null (logged, and reported to `failed`) without one.
    static const AdInfo* DefaultAdInfo(AdType adType, const ErrorCallback& failed = nullptr);
};

}  // namespace Vorn::Adverts
