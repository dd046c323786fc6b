// The advert service over the scripted SDK: the start behind the terms consent and the
// pre-loading loop.
#include "framework/adverts/AdvertManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/FakeClock.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/privacy/PrivacyManager.h"
#include "framework/ui/LoadingScreenController.h"
#include "support/framework/adverts/AdvertManagerTest.h"

namespace {

using testing_support::AdvertManagerTest;
using testing_support::FakeAdsMediation;
using testing_support::LoadingState;
using testing_support::Story;
using Vorn::Adverts::AdInfo;
using Vorn::Adverts::AdRequestInfo;
using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;
using Vorn::UI::LoadingScreenController;
using Format = FakeAdsMediation::Format;

// ---- The start

TEST_F(AdvertManagerTest, NothingStartsOrLoadsBeforeTheTermsAreAccepted) {
    // Five seconds is well past the one second after which the loop would begin to load. The
    // journal is empty, so not even the SDK's start was called.
    Start();
    AdvanceSeconds(5);
    EXPECT_FALSE(AdvertManager::IsAdLoaded(AdType::VideoReward));
    EXPECT_FALSE(AdvertManager::IsInitialized());
    EXPECT_TRUE(sdk->Journal().empty());

    AcceptTerms();
    StepFrames(2);
    // The assertion stops the test here when there are fewer than three calls, because begin() + 3
    // would then run past the end of the journal.
    ASSERT_GE(sdk->Journal().size(), 3u);
    // The consent has to reach the SDK before it is initialized, and so does the key. Only the
    // first three calls are compared, which leaves room for calls that follow the start.
    EXPECT_EQ(std::vector<std::string>(sdk->Journal().begin(), sdk->Journal().begin() + 3),
              (std::vector<std::string>{"SetHasUserConsent(true)", "SetSdkKey(test-app-key)", "InitializeSdk"}));
    EXPECT_TRUE(AdvertManager::IsInitialized());
    EXPECT_TRUE(LogContains("Initialize Advert Platform: MediationAdvertPlatform. App ID: test-app-key"));
}

TEST_F(AdvertManagerTest, TermsAcceptedInAnEarlierRunStartTheNetworkAtTheFirstScene) {
    // The stored consent is written before Start, so it is already there when the service first
    // looks for it. No AcceptTerms call follows in this test.
    engine::PlayerPrefs::SetString("GDPRHasGivenConsentSaveKey", "true");
    Start();
    StepFrames(2);
    // Exactly one start, and with the stored consent passed on.
    EXPECT_EQ(sdk->JournalOf("InitializeSdk").size(), 1u);
    EXPECT_TRUE(sdk->HasUserConsent());
}

// ---- The pre-loading loop

TEST_F(AdvertManagerTest, EveryConfiguredAdvertLoadsInAChainOneSecondAfterTheStart) {
    std::vector<std::string> completed;
    AdvertManager::AdRequestCompletedAction().Add(
        [&](const AdRequestInfo& request) { completed.push_back(request.AdInfo().ToString()); });
    StartAccepted();
    // 0.9 seconds is short of the one-second wait and the further 0.2 makes 1.1, so the first load
    // falls between the two checks.
    AdvanceSeconds(0.9);
    EXPECT_EQ(Loads("Load"), 0u);
    AdvanceSeconds(0.2);
    // Four frames cover both loads: the second starts once the first has been answered.
    StepFrames(4);
    EXPECT_EQ(sdk->JournalOf("Load"),
              (std::vector<std::string>{"LoadRewardedAd(reward-1)", "LoadInterstitial(inter-1)"}));
    EXPECT_EQ(completed, (std::vector<std::string>{"VideoReward reward-1", "Interstitial inter-1"}));
    EXPECT_TRUE(AdvertManager::IsAdLoaded(AdType::VideoReward));
    EXPECT_TRUE(AdvertManager::IsAdLoaded(AdType::Interstitial));
    EXPECT_EQ(AdvertManager::AdInstanceInfosLookup().at("reward-1").Network(), FakeAdsMediation::Network);
    // After the last load the loop looks once more, finds no advert to fetch and says so in the
    // log.
    EXPECT_TRUE(LogContains("Refresh auto cache called but currently don't need to download an advert"));
}

TEST_F(AdvertManagerTest, AFailedLoadIsTriedAgainThreeSecondsLater) {
    // Only one load is scripted to fail, so the second try of the same unit gets the SDK's default
    // answer and succeeds.
    sdk->QueueLoad(RewardUnit, FakeAdsMediation::Load::Failed, "No fill");
    std::vector<std::string> failures;
    AdvertManager::AdRequestFailedAction().Add([&](const std::string& error) { failures.push_back(error); });
    StartAccepted();
    AdvanceSeconds(1.0);
    StepFrames(2);
    EXPECT_EQ(failures, (std::vector<std::string>{"No fill"}));
    EXPECT_TRUE(LogContains("Request advert fail. Ad type: VideoReward, Placement ID: reward-1, Error: No fill"));
    // 2.9 and then 0.2 seconds bound the three-second wait. The count of one in between also shows
    // that the interstitial does not overtake the failed advert: it loads after the retry has
    // succeeded.
    AdvanceSeconds(2.9);
    EXPECT_EQ(Loads("Load"), 1u);
    AdvanceSeconds(0.2);
    StepFrames(4);
    EXPECT_EQ(sdk->JournalOf("Load"), (std::vector<std::string>{"LoadRewardedAd(reward-1)", "LoadRewardedAd(reward-1)",
                                                                "LoadInterstitial(inter-1)"}));
}

// A wall clock moved by hours while the load runs does not enter its duration.
TEST_F(AdvertManagerTest, RequestDurationsAreTheEnginesRealSeconds) {
    // The fake clock is installed before the start, so that the service runs on it from its first
    // moment.
    engine::FakeClock& clock = engine::FakeClock::Install();
    StartAccepted();
    sdk->answerFrames = 150;
    AdvanceSeconds(1.0);
    clock.MoveWallClock(engine::TimeSpan::FromHours(5));
    // 150 frames for the answer and two to spare. A duration taken from the wall clock would be
    // 18000 seconds or more because of the five hours; the expected total is 2, in whole seconds.
    StepFrames(152);
    EXPECT_EQ(AdvertManager::LastRequestedTotalTimes().at(AdType::VideoReward), 2);
    EXPECT_TRUE(LogContains("Request total time: 2"));
}

TEST_F(AdvertManagerTest, RemovedAdvertsStopTheLoopButLoadedOnesShow) {
    std::vector<bool> announced;
    AdvertManager::HasRemovedAdsStateUpdated().Add([&](bool removed) { announced.push_back(removed); });
    StartLoaded();
    // The adverts are removed after they have loaded, and the handler hears of it once, with true.
    AdvertManager::SetManualRemoveAds(true);
    EXPECT_EQ(announced, (std::vector<bool>{true}));
    Display();
    StepFrames(3);
    // A second is past the half-second pause after a display, where the next load would otherwise
    // come. The load count stays at one, so the loop has stopped while the advert loaded earlier
    // could still be watched.
    AdvanceSeconds(1);
    EXPECT_EQ(story.front(), "watched (loading shown)");
    EXPECT_EQ(Loads("LoadRewardedAd"), 1u);
    EXPECT_TRUE(LogContains("Adverts are removed. Exiting caching advert process"));
}

}  // namespace
