// The mediation adapter on the scripted SDK: callbacks of other ad units, SDKs that never answer,
// interstitials, banners and positions, revenue, consent and the debugger.
#include "framework/adverts/MediationAdvertPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/RuntimePlatform.h"
#include "framework/adverts/AdvertManager.h"
#include "support/framework/adverts/AdvertTest.h"

namespace {

using testing_support::AdvertTest;
using testing_support::FakeAdsMediation;
using Vorn::Adverts::AdInfo;
using Vorn::Adverts::AdInstanceInfo;
using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;
using Vorn::Adverts::BannerPosition;
using Vorn::Adverts::MediationAdvertPlatform;
using Format = FakeAdsMediation::Format;
using Lines = std::vector<std::string>;

class MediationAdvertPlatformTest : public AdvertTest {
protected:
    MediationAdvertPlatformTest() {
        WriteSettings(R"({"appIds": [{"platform": "Android", "appId": "k"}]})");
        StartAccepted();
    }

    static MediationAdvertPlatform& Adapter() {
        return dynamic_cast<MediationAdvertPlatform&>(*AdvertManager::AdvertPlatform());
    }
    // A load through the adapter; its answer goes into `told`.
    void Request(const AdInfo& adInfo) {
        Adapter().RequestAd(
            adInfo, [this](const AdInstanceInfo& info) { told.push_back("loaded by " + info.Network()); },
            [this](const std::string& error) { told.push_back("failed: " + error); });
    }
    void Display(const AdInfo& adInfo) {
        Adapter().DisplayAd(
            adInfo, [this] { told.push_back("watched"); }, [this] { told.push_back("cancelled"); },
            [this](const std::string& error) { told.push_back("failed: " + error); });
    }

    Lines told;
    const AdInfo interstitial{AdType::Interstitial, "inter-1"};
    const AdInfo rewarded{AdType::VideoReward, "reward-1"};
    const AdInfo banner{AdType::Banner, "banner-1"};
};

// A failure of another ad unit of the same kind leaves this load waiting for its own answer.
TEST_F(MediationAdvertPlatformTest, OnlyTheLoadsOwnAdUnitFailsIt) {
    sdk->QueueLoad("inter-1", FakeAdsMediation::Load::NeverAnswers);
    Request(interstitial);
    sdk->RaiseLoadFailed(Format::Interstitial, "inter-2", "No fill");
    sdk->RaiseLoaded(Format::Interstitial, "inter-2");
    EXPECT_TRUE(told.empty());
    sdk->RaiseLoaded(Format::Interstitial, "inter-1");
    EXPECT_EQ(told, (Lines{"loaded by FakeNetwork"}));
    EXPECT_EQ(sdk->OutcomeSubscriberCount(), 0u);
}

// The load fails after its time limit; a load that answers later is not reported, but its
// advert is ready in the SDK and so counts as loaded.
TEST_F(MediationAdvertPlatformTest, ALoadWithoutAnAnswerFailsAfterItsTimeLimit) {
    sdk->QueueLoad("reward-1", FakeAdsMediation::Load::NeverAnswers);
    Request(rewarded);
    AdvanceSeconds(MediationAdvertPlatform::LoadTimeLimit - 0.5);
    EXPECT_TRUE(told.empty());
    AdvanceSeconds(1);
    EXPECT_EQ(told, (Lines{"failed: No answer to the load of VideoReward reward-1 within 60 seconds"}));
    EXPECT_FALSE(Adapter().IsAdOfTypeRequested(rewarded));
    EXPECT_EQ(sdk->OutcomeSubscriberCount(), 0u);
    EXPECT_TRUE(LogContains("No answer to the load of VideoReward reward-1 in time"));
    sdk->RaiseLoaded(Format::Rewarded, "reward-1");
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(Adapter().HasAd(rewarded));
}

// The player may watch as long as he likes once the advert is on the screen.
TEST_F(MediationAdvertPlatformTest, AShowOnTheScreenHasNoTimeLimit) {
    sdk->QueueShow("reward-1", FakeAdsMediation::Show::StaysOnScreen);
    sdk->RaiseLoaded(Format::Rewarded, "reward-1");
    Display(rewarded);
    AdvanceSeconds(3 * MediationAdvertPlatform::ShowTimeLimit);
    EXPECT_TRUE(told.empty());
    sdk->RaiseReward("reward-1");
    sdk->RaiseHidden(Format::Rewarded, "reward-1");
    EXPECT_EQ(told, (Lines{"watched"}));
}

// After the time limit the display has failed; what the SDK says afterwards changes nothing.
TEST_F(MediationAdvertPlatformTest, AShowNeverOnScreenFailsAndLaterAnswersAreIgnored) {
    sdk->QueueShow("reward-1", FakeAdsMediation::Show::NeverAnswers);
    sdk->RaiseLoaded(Format::Rewarded, "reward-1");
    Display(rewarded);
    AdvanceSeconds(MediationAdvertPlatform::ShowTimeLimit + 0.5);
    EXPECT_EQ(told, (Lines{"failed: VideoReward reward-1 did not reach the screen within 10 seconds"}));
    EXPECT_EQ(sdk->OutcomeSubscriberCount(), 0u);
    sdk->RaiseDisplayed(Format::Rewarded, "reward-1");
    sdk->RaiseReward("reward-1");
    sdk->RaiseHidden(Format::Rewarded, "reward-1");
    EXPECT_EQ(told.size(), 1u);
    EXPECT_FALSE(Adapter().IsDisplayingAd(rewarded));
}

TEST_F(MediationAdvertPlatformTest, AnInterstitialIsWatchedWhenHidden) {
    sdk->QueueShow("inter-1", FakeAdsMediation::Show::HiddenOnly);
    sdk->RaiseLoaded(Format::Interstitial, "inter-1");
    Display(interstitial);
    sdk->RaiseHidden(Format::Interstitial, "inter-2");
    StepFrames(2);
    EXPECT_EQ(told, (Lines{"watched"}));
    EXPECT_EQ(sdk->JournalOf("Show"), (Lines{"ShowInterstitial(inter-1)"}));
}

// A banner, once loaded, stays loaded for its ad unit, also after it was destroyed.
TEST_F(MediationAdvertPlatformTest, ABannerIsShownHiddenAndClosedAndStaysLoaded) {
    Request(banner);
    StepFrames(2);
    EXPECT_EQ(told, (Lines{"loaded by FakeNetwork"}));
    Display(banner);
    EXPECT_TRUE(Adapter().HideAd(banner));
    Display(banner);
    Adapter().CloseAd(banner);
    EXPECT_TRUE(Adapter().HasAd(banner));
    EXPECT_EQ(Adapter().LoadedBannerIds(), (Lines{"banner-1"}));
    EXPECT_EQ(told, (Lines{"loaded by FakeNetwork"}));
    EXPECT_EQ(sdk->JournalOf("CreateBanner").size() + sdk->JournalOf("ShowBanner").size(), 3u);
    EXPECT_EQ(sdk->Journal().back(), "DestroyBanner(banner-1)");
    EXPECT_EQ(sdk->OutcomeSubscriberCount(), 0u);
}

// Positions move the banner shown last, whichever banner the call is about, and only after one
// was shown; the centre is the SDK's centred position.
TEST_F(MediationAdvertPlatformTest, PositionsMoveTheLastBannerShown) {
    AdvertManager::UpdateBannerPosition(BannerPosition::Center);
    Request(banner);
    Request(AdInfo(AdType::Banner, "banner-2"));
    StepFrames(2);
    EXPECT_TRUE(sdk->JournalOf("UpdateBannerPosition").empty());
    Display(banner);
    Display(AdInfo(AdType::Banner, "banner-2"));
    AdvertManager::UpdateBannerPosition(BannerPosition::BottomLeft);
    EXPECT_EQ(sdk->JournalOf("CreateBanner"),
              (Lines{"CreateBanner(banner-1, Centered)", "CreateBanner(banner-2, Centered)"}));
    EXPECT_EQ(sdk->JournalOf("UpdateBannerPosition"), (Lines{"UpdateBannerPosition(banner-2, BottomLeft)"}));
}

TEST_F(MediationAdvertPlatformTest, ABannerThatFailsToLoadIsReportedOnlyForItsOwnUnit) {
    sdk->QueueLoad("banner-1", FakeAdsMediation::Load::Failed, "No banner");
    Request(banner);
    sdk->RaiseLoadFailed(Format::Banner, "banner-9", "other");
    StepFrames(2);
    EXPECT_EQ(told, (Lines{"failed: No banner"}));
    EXPECT_FALSE(Adapter().HasAd(banner));
}

TEST_F(MediationAdvertPlatformTest, TheEditorFillsABannerAfterHalfASecond) {
    engine::Platform::SetCurrent(engine::RuntimePlatform::LinuxEditor);
    sdk->QueueLoad("banner-1", FakeAdsMediation::Load::NeverAnswers);
    Request(banner);
    AdvanceSeconds(0.4);
    EXPECT_TRUE(told.empty());
    AdvanceSeconds(0.2);
    EXPECT_EQ(told, (Lines{"loaded by Editor"}));
}

TEST_F(MediationAdvertPlatformTest, ConsentAndTheDebuggerReachTheSdk) {
    Adapter().OnGrantedDataCollectionConsent(false);
    EXPECT_FALSE(sdk->HasUserConsent());
    Adapter().StartDebuggingTool();
    engine::Platform::SetCurrent(engine::RuntimePlatform::LinuxEditor);
    Adapter().StartDebuggingTool();
    EXPECT_EQ(sdk->JournalOf("ShowMediationDebugger").size(), 1u);
    EXPECT_TRUE(AdvertManager::CurrentPlatformHasDebuggingTool());
    EXPECT_EQ(Adapter().SdkName(), "AdsMediation");
}

// Revenue is followed from the SDK's start on, for every format including medium rectangles.
TEST_F(MediationAdvertPlatformTest, RevenueOfEveryFormatIsFollowedOnceTheSdkHasStarted) {
    EXPECT_EQ(sdk->RevenueSubscriberCount(), 4u);
    Lines sources;
    Adapter().ReceivedImpressionLevelRevenueDataAction().Add(
        [&](const Vorn::Adverts::ImpressionLevelRevenueData& data) { sources.push_back(data.AdFormat()); });
    sdk->RaiseRevenuePaid(Format::Banner, "banner-1", 0.01);
    sdk->RaiseRevenuePaid(Format::Interstitial, "inter-1", 0.02);
    EXPECT_EQ(sources, (Lines{"BANNER", "INTER"}));
}

}  // namespace
