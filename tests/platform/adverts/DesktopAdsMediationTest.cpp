// The desktop stand-in of the ads-mediation SDK: loads that fill a moment later, the full-screen
// advert panel with its countdown, the players' watch modes and the banner strip.
#include "platform/adverts/DesktopAdsMediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/LoadingScreen.h"
#include "support/EngineTest.h"

namespace {

using platform::adverts::DesktopAdsMediation;
using platform::adverts::DesktopWatchMode;
using platform::adverts::MediationAdInfo;
using platform::adverts::MediationBannerPosition;
using platform::adverts::MediationErrorInfo;
using platform::adverts::MediationReward;
using Lines = std::vector<std::string>;

class DesktopAdsMediationTest : public testing_support::EngineTest {
protected:
    DesktopAdsMediationTest() {
        AddScene("Main");
        LoadNow("Main");
        auto& rewarded = sdk.Rewarded();
        rewarded.loaded.Add([this](const std::string& unit, const MediationAdInfo& info) {
            heard.push_back("loaded " + unit + " by " + info.networkName);
        });
        rewarded.displayed.Add(
            [this](const std::string& unit, const MediationAdInfo&) { heard.push_back("displayed " + unit); });
        rewarded.rewardReceived.Add([this](const std::string& unit, const MediationReward&, const MediationAdInfo&) {
            heard.push_back("reward " + unit);
        });
        rewarded.hidden.Add(
            [this](const std::string& unit, const MediationAdInfo&) { heard.push_back("hidden " + unit); });
        rewarded.displayFailed.Add([this](const std::string&, const MediationErrorInfo& error, const MediationAdInfo&) {
            heard.push_back("failed " + error.message);
        });
    }

    // A rewarded advert loaded and shown; the panel is up.
    void ShowLoaded() {
        sdk.LoadRewardedAd("reward-1");
        AdvanceSeconds(DesktopAdsMediation::LoadSeconds + 0.05);
        sdk.ShowRewardedAd("reward-1");
        Step();
        heard.clear();
    }
    engine::Text* ButtonLabel() const {
        return sdk.OpenPanel()->CloseButton()->GetGameObject()->GetComponentInChildren<engine::Text>();
    }

    DesktopAdsMediation sdk;
    Lines heard;
};

TEST_F(DesktopAdsMediationTest, ALoadFillsAMomentAfterTheRequest) {
    sdk.LoadRewardedAd("reward-1");
    Step();
    EXPECT_FALSE(sdk.IsRewardedAdReady("reward-1"));
    EXPECT_TRUE(heard.empty());
    AdvanceSeconds(DesktopAdsMediation::LoadSeconds);
    EXPECT_TRUE(sdk.IsRewardedAdReady("reward-1"));
    EXPECT_FALSE(sdk.IsInterstitialReady("reward-1"));
    EXPECT_EQ(heard, (Lines{"loaded reward-1 by Desktop"}));
}

// The panel stands over the game and over the loading screen, and takes every tap.
TEST_F(DesktopAdsMediationTest, AShowPutsAFullScreenPanelOverEverything) {
    ShowLoaded();
    ASSERT_NE(sdk.OpenPanel(), nullptr);
    engine::GameObject* root = sdk.OpenPanel()->Root();
    EXPECT_EQ(root->GetScene(), engine::SceneManager::PersistentScene());
    EXPECT_GT(root->GetComponent<engine::Canvas>()->sortingOrder, Vorn::UI::LoadingScreen::SortingOrder);
    EXPECT_EQ(ButtonLabel()->text, "Skip");
    EXPECT_FALSE(sdk.IsRewardedAdReady("reward-1"));
    sdk.SetWatchMode(DesktopWatchMode::Player);
    AdvanceSeconds(DesktopAdsMediation::AdvertSeconds + 0.1);
    EXPECT_EQ(ButtonLabel()->text, "Close");
    EXPECT_NE(sdk.OpenPanel(), nullptr);
}

TEST_F(DesktopAdsMediationTest, ClosingBeforeTheCountdownEndsIsACancel) {
    ShowLoaded();
    AdvanceSeconds(2);
    sdk.OpenPanel()->CloseButton()->Press();
    EXPECT_EQ(sdk.OpenPanel(), nullptr);
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_EQ(heard, (Lines{"hidden reward-1"}));
}

TEST_F(DesktopAdsMediationTest, ClosingAfterTheCountdownGrantsTheReward) {
    ShowLoaded();
    AdvanceSeconds(DesktopAdsMediation::AdvertSeconds + 0.1);
    sdk.OpenPanel()->CloseButton()->Press();
    Step();
    EXPECT_EQ(heard, (Lines{"reward reward-1", "hidden reward-1"}));
}

// The headless player's switches: watched to the end, or skipped at once.
TEST_F(DesktopAdsMediationTest, TheWatchModesCloseThePanelByThemselves) {
    sdk.SetWatchMode(DesktopWatchMode::WatchToEnd);
    ShowLoaded();
    AdvanceSeconds(DesktopAdsMediation::AdvertSeconds - 0.5);
    EXPECT_NE(sdk.OpenPanel(), nullptr);
    AdvanceSeconds(0.7);
    EXPECT_EQ(heard, (Lines{"reward reward-1", "hidden reward-1"}));

    sdk.SetWatchMode(DesktopWatchMode::Skip);
    ShowLoaded();
    StepFrames(2);
    EXPECT_EQ(sdk.OpenPanel(), nullptr);
    EXPECT_EQ(heard, (Lines{"hidden reward-1"}));
}

TEST_F(DesktopAdsMediationTest, AShowOfNothingLoadedOrOverAnotherAdvertFails) {
    sdk.ShowRewardedAd("reward-1");
    Step();
    ShowLoaded();
    sdk.LoadRewardedAd("reward-2");
    AdvanceSeconds(DesktopAdsMediation::LoadSeconds + 0.05);
    heard.clear();
    sdk.ShowRewardedAd("reward-2");
    Step();
    EXPECT_EQ(heard, (Lines{"failed Cannot show reward-2: another advert is on the screen"}));
    EXPECT_TRUE(sdk.IsRewardedAdReady("reward-2"));
}

TEST_F(DesktopAdsMediationTest, ABannerIsAStripAtTheScreensEdge) {
    Lines loaded;
    sdk.Banner().loaded.Add([&](const std::string& unit, const MediationAdInfo&) { loaded.push_back(unit); });
    sdk.CreateBanner("banner-1", MediationBannerPosition::TopCenter);
    const auto* banner = sdk.BannerStrip("banner-1");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->IsShown());
    AdvanceSeconds(DesktopAdsMediation::LoadSeconds + 0.05);
    EXPECT_EQ(loaded, (Lines{"banner-1"}));
    sdk.ShowBanner("banner-1");
    EXPECT_TRUE(banner->IsShown());
    auto* strip = banner->Root()->GetChild(0)->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(strip->anchorMin.y, 1);
    sdk.UpdateBannerPosition("banner-1", MediationBannerPosition::BottomCenter);
    EXPECT_FLOAT_EQ(strip->anchorMax.y, 0);
    sdk.HideBanner("banner-1");
    EXPECT_FALSE(banner->IsShown());
    sdk.DestroyBanner("banner-1");
    EXPECT_EQ(sdk.BannerStrip("banner-1"), nullptr);
}

TEST_F(DesktopAdsMediationTest, TheSdkReportsItsStartOnALaterFrame) {
    int started = 0;
    sdk.SdkInitialized().Add([&] { ++started; });
    sdk.SetSdkKey("key");
    sdk.SetHasUserConsent(true);
    sdk.InitializeSdk();
    EXPECT_EQ(started, 0);
    Step();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(sdk.SdkKey(), "key");
    EXPECT_TRUE(sdk.HasUserConsent());
}

}  // namespace
