// The advert service over the scripted SDK: displays with their outcomes, the loading screen
// and the analytics steps, several adverts of a kind and banners.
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

// ---- Displays

// The caller hears first, then the loading screen goes, then the end is announced; the loop asks
// for the next advert half a second later.
TEST_F(AdvertManagerTest, AWatchedAdvertCallsBackThenHidesTheLoadingScreenThenEnds) {
    // No show is queued here, so the scripted SDK plays its default one, which the story below
    // records as a watched advert.
    StartLoaded();
    Display();
    EXPECT_TRUE(LoadingScreenController::IsDisplaying());
    // The method for the application's focus changes is set as part of the display call itself,
    // before any frame has run.
    EXPECT_EQ(Vorn::General::AppFocusMethodBroadcaster::LastMethodSet()->TriggerMethod(), "watch_ad");
    // Two frames carry the advert from the screen to its end. The "(loading shown)" part of the
    // first entry proves that the caller was told while the loading screen was still up; a screen
    // hidden too early would change that text.
    StepFrames(2);
    EXPECT_EQ(story, (Story{"watched (loading shown)", "end reward-1"}));
    EXPECT_FALSE(LoadingScreenController::IsDisplaying());
    // The pause before the next load is half a second: 0.45 is still short of it and the further
    // 0.1 makes 0.55, which is past it. The two checks therefore bound the delay from both sides.
    AdvanceSeconds(0.45);
    EXPECT_EQ(Loads("LoadRewardedAd"), 1u);
    AdvanceSeconds(0.1);
    EXPECT_EQ(Loads("LoadRewardedAd"), 2u);
}

// One row of the outcome table: what the SDK does with the display, how long the test waits, and
// what the caller must have been told by then.
struct OutcomeCase {
    const char* label;
    FakeAdsMediation::Show show;
    // Raised by hand once the advert is on the screen: a reward for another ad unit, then hidden.
    bool otherUnitsReward;
    // The wait before the story is compared. 0.1 is enough for an SDK that answers; the row that
    // gets no answer needs 10.1 to pass the ten-second limit.
    double seconds;
    // The first story entry without its " (loading shown)" ending, which the test adds for all
    // rows.
    const char* told;
};

class AdvertOutcomeTest : public AdvertManagerTest, public ::testing::WithParamInterface<OutcomeCase> {};

// One outcome reaches the caller, the loading screen goes, the display ends once, and no
// handler stays on the SDK.
TEST_P(AdvertOutcomeTest, OneOutcomeAndNoHandlerLeft) {
    const OutcomeCase& c = GetParam();
    StartLoaded();
    // The show has to be queued before Display, since the display takes its script from that
    // queue.
    sdk->QueueShow(RewardUnit, c.show);
    Display();
    StepFrames(2);
    if (c.otherUnitsReward) {
        // This reward belongs to reward-2 while reward-1 is on the screen. If the service did not
        // compare ad units, the hidden event after it would end the display as "watched" instead
        // of "cancelled".
        sdk->RaiseReward("reward-2");
        sdk->RaiseHidden(Format::Rewarded, RewardUnit);
    }
    AdvanceSeconds(c.seconds);
    // The whole story is compared, so a second outcome or a second end fails the test as surely as
    // a wrong one.
    EXPECT_EQ(story, (Story{std::string(c.told) + " (loading shown)", "end reward-1"}));
    EXPECT_FALSE(LoadingScreenController::IsDisplaying());
    // 0.6 seconds passes the half-second pause, so the next load has run too. An advert is ready
    // again after each of these outcomes, including a failed display and one that timed out.
    AdvanceSeconds(0.6);
    EXPECT_EQ(sdk->OutcomeSubscriberCount(), 0u);
    EXPECT_TRUE(AdvertManager::IsAdLoaded(AdType::VideoReward));
}

// The first event decides: a reward that arrives after the advert was hidden still counts as
// "cancelled". The labels become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdvertOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Watched", FakeAdsMediation::Show::RewardThenHidden, false, 0.1, "watched"},
        OutcomeCase{"ClosedBeforeTheReward", FakeAdsMediation::Show::HiddenOnly, false, 0.1, "cancelled"},
        OutcomeCase{"RewardAfterClosing", FakeAdsMediation::Show::HiddenThenReward, false, 0.1, "cancelled"},
        OutcomeCase{"AnotherUnitsReward", FakeAdsMediation::Show::StaysOnScreen, true, 0.1, "cancelled"},
        OutcomeCase{"DisplayFailed", FakeAdsMediation::Show::DisplayFailed, false, 0.1, "failed: Display failed"},
        OutcomeCase{"NeverAnswers", FakeAdsMediation::Show::NeverAnswers, false, 10.1,
                    "failed: VideoReward reward-1 did not reach the screen within 10 seconds"}),
    [](const auto& info) { return std::string(info.param.label); });

// Display is called as soon as the terms are accepted, while the first load is still a second
// away. The story holds a failure without "(loading shown)" and without an "end" entry, because a
// display refused this early does not begin at all.
TEST_F(AdvertManagerTest, ADisplayOfAnAdvertNotLoadedOnlyReportsNoAdCached) {
    std::vector<std::string> started;
    AdvertManager::AdDisplayStartAction().Add([&](const AdInfo& adInfo) { started.push_back(adInfo.ToString()); });
    StartAccepted();
    Display();
    EXPECT_EQ(story, (Story{"failed: No ad cached: VideoReward reward-1"}));
    EXPECT_TRUE(started.empty());
    // 1.1 seconds lets the loop load the advert after all. The journal still has no "Show" call,
    // so the refused display was dropped and not kept until an advert arrived.
    AdvanceSeconds(1.1);
    StepFrames(4);
    EXPECT_TRUE(sdk->JournalOf("Show").empty());
    EXPECT_EQ(Loads("LoadRewardedAd"), 1u);
}

// The adapter refuses a second display of an advert that is on the screen: that display fails
// and ends, the loading screen goes, and the first display still ends with its own outcome.
TEST_F(AdvertManagerTest, ARefusedSecondDisplayDoesNotLeaveTheLoadingScreenUp) {
    StartLoaded();
    // The first display must stay open, without an outcome, while the second one is tried.
    sdk->QueueShow(RewardUnit, FakeAdsMediation::Show::StaysOnScreen);
    Display();
    StepFrames(2);
    // With the unit reported as loaded again, the second Display gets as far as the adapter's
    // refusal. Otherwise it could be turned away earlier as an advert that is not cached.
    sdk->RaiseLoaded(Format::Rewarded, RewardUnit);
    Display();
    EXPECT_EQ(story,
              (Story{"failed: Ad: VideoReward reward-1: is already being displayed (loading shown)", "end reward-1"}));
    EXPECT_FALSE(LoadingScreenController::IsDisplaying());
    // No reward was raised for the first display, so hiding it gives "cancelled". The story then
    // has four entries: the refusal and its end at 0 and 1, the cancellation and its end at 2 and
    // 3.
    sdk->RaiseHidden(Format::Rewarded, RewardUnit);
    EXPECT_EQ(story.back(), "end reward-1");
    EXPECT_EQ(story[2], "cancelled");
}

// This display passes its own callbacks in place of the fixture's, so no outcome is written to the
// story and the end is its one entry. The exception is caught and logged and does not reach the
// frame loop; the two null callbacks are accepted.
TEST_F(AdvertManagerTest, ACallbackThatThrowsStillEndsTheDisplay) {
    StartLoaded();
    AdvertManager::DisplayAd(
        AdType::VideoReward, "Return_Double", [] { throw std::runtime_error("broken"); }, nullptr, nullptr);
    StepFrames(2);
    EXPECT_EQ(story, (Story{"end reward-1"}));
    EXPECT_TRUE(LogContains("An advert callback failed: broken"));
}

TEST_F(AdvertManagerTest, TheViewIsReportedToAnalyticsButAFailureIsNot) {
    StartLoaded();
    AnalyticsReady();
    Display();
    StepFrames(2);
    // The second display is scripted to fail. It must wait for the next advert, which the 0.6
    // seconds below allow for by passing the half-second pause.
    sdk->QueueShow(RewardUnit, FakeAdsMediation::Show::DisplayFailed);
    AdvanceSeconds(0.6);
    Display();
    StepFrames(2);
    std::vector<std::string> adverts;
    // Other events may be sent as well, so only names that begin with "advert_" are kept.
    for (const std::string& sent : SentEvents())
        if (sent.rfind("advert_", 0) == 0) adverts.push_back(sent);
    const std::string details =
        "ad_instance_id=reward-1,sdk_name=AdsMediation,ad_platform=FakeNetwork,"
        "placement=Return_Double,ad_type=VideoReward";
    // Two displays give three events. The watched one sends its start and its completion; the
    // failed one sends its start and nothing for the failure.
    EXPECT_EQ(adverts, (std::vector<std::string>{"advert_starttoview|" + details + ",ilrd_value=0.25",
                                                 "advert_completed|" + details + ",duration=0,ilrd_value=0.25",
                                                 "advert_starttoview|" + details + ",ilrd_value=0.25"}));
}

TEST_F(AdvertManagerTest, TheNetworksRevenueReportsBecomeImpressions) {
    std::vector<std::string> impressions;
    AdvertManager::AdImpressionAction().Add(
        [&](const Vorn::Adverts::ImpressionLevelRevenueData& data) { impressions.push_back(data.ToString()); });
    StartLoaded();
    sdk->RaiseRevenuePaid(Format::Rewarded, RewardUnit, 0.5);
    // The raised 0.5 is the fifth line of the record, and the blank line before the closing
    // bracket is a last value without text.
    EXPECT_EQ(impressions, (std::vector<std::string>{"[\nMediation\nFakeNetwork\nreward-1\nREWARDED\n0.5\nUSD\n\n]"}));
}

// ---- Several adverts of a kind, banners and unconfigured kinds

TEST_F(AdvertManagerTest, ByTypeOperationsUseTheFirstAdvertOfTheType) {
    // Two adverts of one kind for the same platform, in this order: calls that name only the kind
    // must settle on reward-1.
    WriteSettings(R"({"appIds": [{"platform": "Android", "appId": "k"}],
        "platformAdInfos": [{"platform": "Android", "adInfos": [
            {"adType": "VideoReward", "placementId": "reward-1"},
            {"adType": "VideoReward", "placementId": "reward-2"}]}]})");
    StartAccepted();
    // Each load now takes 30 frames to be answered. The 32 frames below are enough for reward-1
    // and leave reward-2, which starts after it, still waiting. The value is set before the loop's
    // first load, a second after the start.
    sdk->answerFrames = 30;
    AdvanceSeconds(1.0);
    StepFrames(32);
    // The second advert's load does not count as the type's request.
    EXPECT_EQ(AdvertManager::DefaultAdInfos().at(AdType::VideoReward).PlacementId(), "reward-1");
    EXPECT_TRUE(AdvertManager::IsAdOfTypeRequested(AdInfo(AdType::VideoReward, "reward-2")));
    EXPECT_FALSE(AdvertManager::IsAnyTypeOfAdRequested());
    // Another 30 frames answer the second load. With both adverts ready, a display by kind still
    // shows reward-1, and the journal has no call for reward-2.
    StepFrames(30);
    Display();
    StepFrames(60);
    EXPECT_EQ(sdk->JournalOf("Show"), (std::vector<std::string>{"ShowRewardedAd(reward-1)"}));
}

// The banner is requested directly by its AdInfo, which works without an entry in the settings.
// Questions and calls by kind go through the configured adverts, so they answer false or fail
// although this banner is loaded.
TEST_F(AdvertManagerTest, ABannerOfNoConfiguredKindIsNotLoadedByType) {
    StartLoaded();
    const AdInfo banner(AdType::Banner, "banner-x");
    AdvertManager::RequestAd(banner, nullptr, nullptr);
    StepFrames(2);
    EXPECT_TRUE(AdvertManager::IsAdLoaded(banner));
    EXPECT_FALSE(AdvertManager::IsAdLoaded(AdType::Banner));
    EXPECT_FALSE(AdvertManager::HasMetadataForAdType(AdType::Banner));
    Display(AdType::Banner);
    EXPECT_EQ(story, (Story{"failed: No Banner advert is configured for this platform"}));
    EXPECT_FALSE(AdvertManager::HideAd(AdType::Banner));
}

}  // namespace
