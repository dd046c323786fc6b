/*
 * Plays through an advert's life without a network: Load marks the ad unit ready after a delay,
 * Show uses up that mark and opens a panel, and the panel's close comes back through Closed.
 * Interstitial and rewarded adverts share this path, and FullScreenFormat carries what differs,
 * with references to this object's own events and ready sets. Callbacks go through the delayed
 * actions, so a caller has finished its request before it hears the answer.
 */
#include "platform/adverts/DesktopAdsMediation.h"

#include "engine/core/Log.h"

namespace platform::adverts {

void DesktopAdsMediation::InitializeSdk() {
    // Zero seconds still means a later frame, because After sets the first allowed frame to the
    // current one plus 1.
    later.After(0, [this] { SdkInitialized().Invoke(); });
}

void DesktopAdsMediation::ShowMediationDebugger() {
    engine::Log::Info("The desktop advert stand-in has no mediation debugger");
}

void DesktopAdsMediation::LoadInterstitial(const std::string& adUnitId) { Load(Interstitials(), adUnitId); }

bool DesktopAdsMediation::IsInterstitialReady(const std::string& adUnitId) const {
    return readyInterstitials.contains(adUnitId);
}

void DesktopAdsMediation::ShowInterstitial(const std::string& adUnitId) { Show(Interstitials(), adUnitId); }

void DesktopAdsMediation::LoadRewardedAd(const std::string& adUnitId) { Load(RewardedAdverts(), adUnitId); }

bool DesktopAdsMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    return readyRewarded.contains(adUnitId);
}

void DesktopAdsMediation::ShowRewardedAd(const std::string& adUnitId) { Show(RewardedAdverts(), adUnitId); }

void DesktopAdsMediation::Load(FullScreenFormat format, const std::string& adUnitId) {
    later.After(LoadSeconds, [this, format, adUnitId] {
        // Marked ready before the event, so a handler of loaded can show the advert at once. The
        // ready ids form a set: two loads of one unit before a show raise loaded twice but allow a
        // single show.
        format.ready.insert(adUnitId);
        format.events.loaded.Invoke(adUnitId, InfoOf(adUnitId, format.formatName));
    });
}

void DesktopAdsMediation::Show(FullScreenFormat format, const std::string& adUnitId) {
    const MediationAdInfo info = InfoOf(adUnitId, format.formatName);
    // The open panel is tested first, so a show refused for that reason does not reach the erase
    // and the loaded advert stays ready for a later try.
    if (OpenPanel() || !format.ready.erase(adUnitId)) {
        const MediationErrorInfo error{"Cannot show " + adUnitId + ": " +
                                       (OpenPanel() ? "another advert is on the screen" : "no advert of it is loaded")};
        later.After(0, [format, info, error] { format.events.displayFailed.Invoke(info.adUnitId, error, info); });
        return;
    }
    const std::string title = format.grantsReward ? "Rewarded advert" : "Advert";
    // A closed panel is kept until the next show replaces it here, so it is not destroyed from
    // within its own close callback.
    panel = std::make_unique<DesktopAdvertPanel>(title, AdvertSeconds, watchMode,
                                                 [this, format, info](bool ended) { Closed(format, info, ended); });
    later.After(0, [format, info] {
        format.events.displayed.Invoke(info.adUnitId, info);
        format.events.revenuePaid.Invoke(info.adUnitId, info);
    });
}

// Told on a later frame, so nothing that answers it runs inside the panel's own close.
void DesktopAdsMediation::Closed(FullScreenFormat format, const MediationAdInfo& info, bool countdownEnded) {
    const bool rewarded = format.grantsReward && countdownEnded;
    later.After(0, [format, info, rewarded] {
        // The reward is told before hidden, so a handler of hidden already knows whether one was
        // granted.
        if (rewarded) format.events.rewardReceived.Invoke(info.adUnitId, MediationReward{"reward", 1}, info);
        format.events.hidden.Invoke(info.adUnitId, info);
    });
}

DesktopAdvertPanel* DesktopAdsMediation::OpenPanel() const { return panel && panel->IsOpen() ? panel.get() : nullptr; }

void DesktopAdsMediation::CreateBanner(const std::string& adUnitId, MediationBannerPosition position) {
    // Creating a banner under an id already in use destroys the earlier strip.
    banners[adUnitId] = std::make_unique<DesktopBannerStrip>(adUnitId, position);
    later.After(LoadSeconds, [this, adUnitId] {
        // The banner may have been destroyed during the one-second wait; then no loaded event is
        // raised.
        if (banners.contains(adUnitId)) Banner().loaded.Invoke(adUnitId, InfoOf(adUnitId, "BANNER"));
    });
}

void DesktopAdsMediation::ShowBanner(const std::string& adUnitId) {
    auto banner = banners.find(adUnitId);
    if (banner == banners.end()) {
        engine::Log::Warning("Desktop advert stand-in: no banner " + adUnitId + " to show");
        return;
    }
    banner->second->SetShown(true);
    // Revenue is reported for each call that finds the banner, even if it was already shown.
    later.After(0, [this, adUnitId] { Banner().revenuePaid.Invoke(adUnitId, InfoOf(adUnitId, "BANNER")); });
}

void DesktopAdsMediation::HideBanner(const std::string& adUnitId) {
    if (auto banner = banners.find(adUnitId); banner != banners.end()) banner->second->SetShown(false);
}

void DesktopAdsMediation::DestroyBanner(const std::string& adUnitId) { banners.erase(adUnitId); }

void DesktopAdsMediation::UpdateBannerPosition(const std::string& adUnitId, MediationBannerPosition position) {
    if (auto banner = banners.find(adUnitId); banner != banners.end()) banner->second->Move(position);
}

// The pointer stays owned by the map and is valid until the banner is destroyed or created again
// under the same id.
const DesktopBannerStrip* DesktopAdsMediation::BannerStrip(const std::string& adUnitId) const {
    auto banner = banners.find(adUnitId);
    return banner == banners.end() ? nullptr : banner->second.get();
}

MediationAdInfo DesktopAdsMediation::InfoOf(const std::string& adUnitId, const char* formatName) const {
    return {adUnitId, NetworkName, 0, formatName};
}

}  // namespace platform::adverts
