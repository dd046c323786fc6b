#pragma once
// The ads-mediation SDK as the program uses it: one SDK key, adverts loaded and shown by ad-unit
// id, banners placed on the screen, a user-consent switch and the SDK's own debugging screen.
// Every call and every callback happens on the main thread. An interstitial or rewarded advert
// is ready from its load until a show uses it, and ready again only after a new load.

#include <string>

#include "engine/core/Event.h"
#include "platform/adverts/MediationAdEvents.h"
#include "platform/adverts/MediationBannerPosition.h"

namespace platform::adverts {

class AdsMediationSdk {
public:
    AdsMediationSdk() = default;
    AdsMediationSdk(const AdsMediationSdk&) = delete;
    AdsMediationSdk& operator=(const AdsMediationSdk&) = delete;
    virtual ~AdsMediationSdk() = default;

    // ---- Start
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Raises SdkInitialized() once the SDK is ready.
    virtual void InitializeSdk() = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void ShowMediationDebugger() = 0;

    // ---- Interstitial adverts
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    // ---- Rewarded adverts
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    // ---- Banners: created (and loaded) hidden, then shown, hidden, moved or destroyed
    virtual void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnitId, MediationBannerPosition position) = 0;

    // ---- Callbacks
    engine::Event<>& SdkInitialized() { return sdkInitialized; }
    MediationAdEvents& Interstitial() { return interstitial; }
    MediationAdEvents& Rewarded() { return rewarded; }
    MediationAdEvents& Banner() { return banner; }
    // Medium rectangles are never loaded by the program; only their revenue is followed.
    MediationAdEvents& MRec() { return mrec; }

private:
    engine::Event<> sdkInitialized;
    MediationAdEvents interstitial;
    MediationAdEvents rewarded;
    MediationAdEvents banner;
    MediationAdEvents mrec;
};

}  // namespace platform::adverts
