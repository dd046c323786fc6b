#pragma once
// The ads-mediation SDK's stand-in on this machine. It fills every load a moment after the
// request (network "Desktop", revenue 0); a show opens a full-screen advert panel with a
// countdown (DesktopAdvertPanel) and reports it displayed once the panel is up. A rewarded advert
// grants its reward only when the panel is closed after the countdown ended; closing it earlier
// is a cancel. Banners are strips at the screen's edge. Callbacks come on later frames.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/adverts/AdsMediationSdk.h"
#include "platform/adverts/DelayedActions.h"
#include "platform/adverts/DesktopAdvertPanel.h"
#include "platform/adverts/DesktopBannerStrip.h"
#include "platform/adverts/DesktopWatchMode.h"

namespace platform::adverts {

class DesktopAdsMediation final : public AdsMediationSdk {
public:
    static constexpr double LoadSeconds = 1.0;
    static constexpr double AdvertSeconds = 5.0;
    static constexpr const char* NetworkName = "Desktop";

    explicit DesktopAdsMediation(DesktopWatchMode watchMode = DesktopWatchMode::Player) : watchMode(watchMode) {}

    void SetWatchMode(DesktopWatchMode mode) { watchMode = mode; }

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override;
    void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }
    void ShowMediationDebugger() override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void UpdateBannerPosition(const std::string& adUnitId, MediationBannerPosition position) override;

    // ---- What it holds, for the players and tests
    const std::string& SdkKey() const { return sdkKey; }
    bool HasUserConsent() const { return hasUserConsent; }
    // The full-screen advert on the screen, or null.
    DesktopAdvertPanel* OpenPanel() const;
    // A banner made and not destroyed, or null.
    const DesktopBannerStrip* BannerStrip(const std::string& adUnitId) const;

private:
    // One full-screen format: its callbacks, its text and the ad units loaded and not yet shown.
    struct FullScreenFormat {
        MediationAdEvents& events;
        const char* formatName;
        bool grantsReward;
        std::set<std::string>& ready;
    };

    FullScreenFormat Interstitials() { return {Interstitial(), "INTER", false, readyInterstitials}; }
    FullScreenFormat RewardedAdverts() { return {Rewarded(), "REWARDED", true, readyRewarded}; }
    void Load(FullScreenFormat format, const std::string& adUnitId);
    void Show(FullScreenFormat format, const std::string& adUnitId);
    void Closed(FullScreenFormat format, const MediationAdInfo& info, bool countdownEnded);
    MediationAdInfo InfoOf(const std::string& adUnitId, const char* formatName) const;

    DesktopWatchMode watchMode;
    std::string sdkKey;
    bool hasUserConsent = false;
    std::set<std::string> readyInterstitials;
    std::set<std::string> readyRewarded;
    std::unique_ptr<DesktopAdvertPanel> panel;
    std::map<std::string, std::unique_ptr<DesktopBannerStrip>> banners;
    DelayedActions later;
};

}  // namespace platform::adverts
