// The adapter base's four sets, whatever the adapter's network reports.
#include "framework/adverts/AdvertPlatform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace {

using CallList = std::vector<std::string>;
using Vorn::Adverts::AdInfo;
using Vorn::Adverts::AdInstanceInfo;
using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertPlatform;
using Vorn::Adverts::BannerPosition;

// An adapter whose network answers when the test says so, and that writes every call it gets.
class ScriptedPlatform : public AdvertPlatform {
public:
    std::string SdkName() const override { return "Scripted"; }
    bool HasDebuggingTool() const override { return false; }
    void StartDebuggingTool() override {}
    // With keepsBanners set, any banner counts as held, even one that was not requested, so tests
    // can display it without a load. Other kinds, and banners while the flag is off, are answered
    // from the base's own sets.
    bool HasAd(const AdInfo& adInfo) const override {
        return keepsBanners && adInfo.AdType() == AdType::Banner ? true : AdvertPlatform::HasAd(adInfo);
    }
    void OnGrantedDataCollectionConsent(bool) override {}
    void UpdateBannerPosition(Vorn::Adverts::BannerPosition) override { calls.push_back("UpdateBannerPosition"); }

    // Lets a test raise the expiry that a real adapter would report to its base.
    void Expire(const AdInfo& adInfo) { OnAdExpired(adInfo); }

    // Like a network that holds a loaded banner until it is destroyed.
    bool keepsBanners = false;
    // Written by the adapter's own methods, so a call that the base refuses leaves no entry here.
    CallList calls;
    // Holds the callbacks of the latest request. A further request overwrites them, so a test that
    // needs an earlier answer must copy it first.
    LoadedCallback loaded;
    ErrorCallback loadFailed;
    // The callbacks of the latest display, overwritten in the same way.
    Callback watched, cancelled;
    ErrorCallback displayFailed;

protected:
    // Completes inside the call, so initialization needs no frames in these tests.
    void ProcessInitialize(const std::string&, Callback onComplete) override { onComplete(); }
    // Keeps the callbacks without calling them: the advert stays requested until the test plays
    // the network's answer.
    void ProcessRequestAd(const AdInfo& adInfo, LoadedCallback complete, ErrorCallback failed) override {
        calls.push_back("Request " + adInfo.ToString());
        loaded = std::move(complete);
        loadFailed = std::move(failed);
    }
    // Likewise, a display stays open until the test calls one of the three outcomes.
    void ProcessDisplayAd(const AdInfo& adInfo, Callback adFullyWatched, Callback userCancelled,
                          ErrorCallback completionError) override {
        calls.push_back("Display " + adInfo.ToString());
        watched = std::move(adFullyWatched);
        cancelled = std::move(userCancelled);
        displayFailed = std::move(completionError);
    }
    void ProcessHideAd(const AdInfo& adInfo) override { calls.push_back("Hide " + adInfo.ToString()); }
    void ProcessCloseAd(const AdInfo& adInfo) override { calls.push_back("Close " + adInfo.ToString()); }
};

class AdvertPlatformTest : public testing_support::EngineTest {
protected:
    // Requested and loaded through the network.
    void Load(const AdInfo& adInfo) {
        platform.RequestAd(adInfo, nullptr, nullptr);
        // This callback was handed over by the base in the request above, and calling it is what
        // moves the advert to the loaded set. The request must not be refused, or there would be
        // no fresh callback to call.
        platform.loaded(AdInstanceInfo(adInfo.PlacementId(), "Net", 0));
    }
    // Which sets hold the advert, as "requested loaded displaying hidden" flags.
    std::string SetsOf(const AdInfo& adInfo) const {
        // One digit per set, in the order of the list below: "0100" is an advert that is loaded
        // and in no other set, "0000" one the base does not hold.
        std::string sets;
        for (const auto* set :
             {&platform.RequestedAds(), &platform.LoadedAds(), &platform.DisplayingAds(), &platform.HiddenAds()})
            sets += set->contains(adInfo) ? "1" : "0";
        return sets;
    }
    // The display's callbacks, writing what the caller was told.
    void Display(const AdInfo& adInfo) {
        // Refusals come through the error callback too, so told holds both the outcomes and the
        // reasons for displays that did not begin.
        platform.DisplayAd(
            adInfo, [this] { told.push_back("watched"); }, [this] { told.push_back("cancelled"); },
            [this](const std::string& error) { told.push_back("error: " + error); });
    }

    ScriptedPlatform platform;
    CallList told;
    AdInfo reward{AdType::VideoReward, "reward-1"};
    AdInfo banner{AdType::Banner, "banner-1"};
};

TEST_F(AdvertPlatformTest, ARequestMovesToLoadedOnSuccessAndBackToNothingOnFailure) {
    // Optional, so that a callback that did not run can be told from one that brought an empty
    // name.
    std::optional<std::string> network;
    platform.RequestAd(
        reward, [&](const AdInstanceInfo& info) { network = info.Network(); }, nullptr);
    EXPECT_EQ(SetsOf(reward), "1000");
    platform.loaded(AdInstanceInfo("reward-1", "Net", 0.5));
    EXPECT_EQ(network, "Net");
    EXPECT_EQ(SetsOf(reward), "0100");
    EXPECT_TRUE(platform.HasAd(reward));

    AdInfo other(AdType::Interstitial, "inter-1");
    std::string failure;
    // The null success callback of this request, like the null error callback of the first, shows
    // that a caller may leave out the one it does not need.
    platform.RequestAd(other, nullptr, [&](const std::string& error) { failure = error; });
    platform.loadFailed("No fill");
    EXPECT_EQ(failure, "No fill");
    EXPECT_EQ(SetsOf(other), "0000");
}

// The refusal leaves the first request running: its answer still arrives and counts once.
TEST_F(AdvertPlatformTest, ASecondRequestOfARequestedAdvertIsRefusedWithItsText) {
    int loads = 0;
    platform.RequestAd(
        reward, [&](const AdInstanceInfo&) { ++loads; }, nullptr);
    // Copied before the second request. If that request did reach the adapter, it would overwrite
    // platform.loaded, and the answer below would no longer belong to the first one.
    auto firstAnswer = platform.loaded;
    std::string refusal;
    platform.RequestAd(reward, nullptr, [&](const std::string& error) { refusal = error; });
    EXPECT_EQ(refusal, "Cannot request ad that has already been requested: VideoReward reward-1");
    EXPECT_TRUE(LogContains(refusal));
    EXPECT_EQ(platform.calls, (CallList{"Request VideoReward reward-1"}));
    firstAnswer(AdInstanceInfo("reward-1", "Net", 0));
    // A failure after the success must change nothing: the request has had its answer, so the
    // advert stays loaded.
    platform.loadFailed("late");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(SetsOf(reward), "0100");
}

TEST_F(AdvertPlatformTest, ADisplayHoldsTheAdvertUntilItsOneOutcome) {
    Load(reward);
    Display(reward);
    // The display takes the advert out of the loaded set, so one load serves one display.
    EXPECT_EQ(SetsOf(reward), "0010");
    EXPECT_TRUE(platform.IsDisplayingAd(AdType::VideoReward));
    // The first outcome closes the display. The other two arrive late and must neither reach the
    // caller nor move the advert.
    platform.cancelled();
    platform.watched();
    platform.displayFailed("late");
    EXPECT_EQ(told, (CallList{"cancelled"}));
    EXPECT_EQ(SetsOf(reward), "0000");
}

// Refusals reach the caller's error callback with the text of the log line.
TEST_F(AdvertPlatformTest, RefusedDisplaysTellTheCallerWhy) {
    // Nothing is loaded yet, so this display is refused. The load after it adds the "Request"
    // entry, and no "Display" entry for the reward exists.
    Display(reward);
    Load(reward);
    platform.keepsBanners = true;
    Display(banner);
    // HasAd still answers true for this banner, so the refusal rests on the set of displayed
    // adverts and not on whether the advert is held.
    Display(banner);
    EXPECT_EQ(told, (CallList{"error: Ad: VideoReward reward-1 has not been loaded",
                              "error: Ad: Banner banner-1: is already being displayed"}));
    EXPECT_TRUE(LogContains("Ad: Banner banner-1: is already being displayed"));
    EXPECT_EQ(platform.calls, (CallList{"Request VideoReward reward-1", "Display Banner banner-1"}));
}

TEST_F(AdvertPlatformTest, OnlyAShownBannerHidesAndItShowsAgainWhileHeld) {
    platform.keepsBanners = true;
    // The banner is held but not on the screen, and hiding it reports false without a call to the
    // adapter.
    EXPECT_FALSE(platform.HideAd(banner));
    EXPECT_TRUE(LogContains("Hide ad called but ad was not displaying"));
    Display(banner);
    EXPECT_TRUE(platform.HideAd(banner));
    EXPECT_EQ(SetsOf(banner), "0001");
    // A hidden banner still counts as active; only closing it ends that.
    EXPECT_TRUE(platform.IsAdActive(AdType::Banner));
    // Because the network still holds the banner, it goes from hidden back to displaying without a
    // new request.
    Display(banner);
    EXPECT_EQ(SetsOf(banner), "0010");
    EXPECT_EQ(platform.calls, (CallList{"Display Banner banner-1", "Hide Banner banner-1", "Display Banner banner-1"}));
}

TEST_F(AdvertPlatformTest, AHiddenBannerIsRefusedAsNotLoadedWhenOnlyTheBaseKnowsIt) {
    // Here keepsBanners stays false. The display took the banner out of the loaded set and hiding
    // put it into the hidden one alone, so the base no longer has it as an advert to show. The
    // refused display leaves it hidden.
    Load(banner);
    Display(banner);
    platform.HideAd(banner);
    Display(banner);
    EXPECT_EQ(told, (CallList{"error: Ad: Banner banner-1 has not been loaded"}));
    EXPECT_EQ(SetsOf(banner), "0001");
}

// Closing takes a shown or a hidden banner away; anything else is refused and nothing moves.
TEST_F(AdvertPlatformTest, ClosingTakesAShownOrHiddenBannerAway) {
    platform.keepsBanners = true;
    // The banner is neither shown nor hidden, so this close is refused. It is logged and does not
    // appear among the calls at the end.
    platform.CloseAd(banner);
    EXPECT_TRUE(LogContains("Tried to close ad but wasn't displaying ad: Banner banner-1"));
    Display(banner);
    platform.CloseAd(banner);
    // The banner can be shown again at once after the close because HasAd answers true for it; it
    // is then hidden, to try the close from that state as well.
    Display(banner);
    platform.HideAd(banner);
    platform.CloseAd(banner);
    EXPECT_EQ(SetsOf(banner), "0000");
    EXPECT_FALSE(platform.IsAdActive(AdType::Banner));
    EXPECT_EQ(platform.calls, (CallList{"Display Banner banner-1", "Close Banner banner-1", "Display Banner banner-1",
                                        "Hide Banner banner-1", "Close Banner banner-1"}));
}

TEST_F(AdvertPlatformTest, HidingOrClosingAnAdvertThatIsNotABannerChangesNothing) {
    Load(reward);
    Display(reward);
    EXPECT_FALSE(platform.HideAd(reward));
    platform.CloseAd(reward);
    EXPECT_TRUE(LogContains("Hiding not supported on ads of type: VideoReward"));
    EXPECT_TRUE(LogContains("Closing not supported on ads of type: VideoReward"));
    EXPECT_EQ(SetsOf(reward), "0010");
    EXPECT_EQ(platform.calls, (CallList{"Request VideoReward reward-1", "Display VideoReward reward-1"}));
    // The refused hide and close left the display open, so its outcome still reaches the caller.
    platform.watched();
    EXPECT_EQ(told, (CallList{"watched"}));
}

TEST_F(AdvertPlatformTest, AnExpiredAdvertLeavesEverySetAndIsAnnounced) {
    Load(reward);
    std::vector<std::string> expired;
    platform.AdExpiredAction().Add([&](const AdInfo& adInfo) { expired.push_back(adInfo.ToString()); });
    // The advert was loaded and not shown. After its expiry it must be requested again before it
    // can be displayed, since HasAd now answers false.
    platform.Expire(reward);
    EXPECT_EQ(SetsOf(reward), "0000");
    EXPECT_FALSE(platform.HasAd(reward));
    EXPECT_EQ(expired, (std::vector<std::string>{"VideoReward reward-1"}));
}

TEST_F(AdvertPlatformTest, ABannerPositionMovesOnlyAnActiveBanner) {
    // Without an active banner the position is stored and the adapter is not called.
    platform.SetBannerPosition(BannerPosition::Center);
    EXPECT_TRUE(platform.calls.empty());
    EXPECT_EQ(platform.BannerPosition(), BannerPosition::Center);
    platform.keepsBanners = true;
    Display(banner);
    platform.HideAd(banner);
    // The banner is hidden, not shown, yet it counts as active, so the adapter is told of the new
    // position.
    platform.SetBannerPosition(BannerPosition::TopLeft);
    EXPECT_EQ(platform.calls.back(), "UpdateBannerPosition");
}

TEST_F(AdvertPlatformTest, InitializingMarksThePlatformBeforeTheCallerHearsOfIt) {
    bool initializedWhenTold = false;
    // The flag is read inside the callback. The scripted adapter completes at once, so a platform
    // marked only after that call would still read as false here.
    platform.Initialize("key", [&] { initializedWhenTold = platform.IsInitialized(); });
    EXPECT_TRUE(initializedWhenTold);
}

}  // namespace
