// The scene components that follow the advert service: the ready handler, the removed-ads
// handler and the sample scene's panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/adverts/AdvertReadyHandler.h"
#include "framework/adverts/ExampleAdvertInteraction.h"
#include "framework/adverts/RemoveAdsHandler.h"
#include "support/framework/adverts/AdvertTest.h"

namespace {

using testing_support::AdvertTest;
using testing_support::FakeAdsMediation;
using testing_support::Story;
using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;
using Vorn::Adverts::AdvertReadyHandler;
using Vorn::Adverts::RemoveAdsHandler;
using Vorn::Adverts::Example::ExampleAdvertInteraction;

// Ready handlers made here write to `story`, so one comparison checks both which events came and
// their order. The fixture adds no state of its own: what is loaded depends on the settings in
// force when the service starts and on the frames run since.
class AdvertSceneComponentsTest : public AdvertTest {
protected:
    // The component on an object that wakes once `wire` has set it up.
    template <class T, class Wire>
    T* Make(Wire wire) {
        // The object stays inactive until `wire` has run. Were it active from the start, a
        // component that raises events as it wakes would do so with its default fields and before
        // a listener was added, and the first two lines expected of a ready handler would be lost.
        engine::GameObject* object = engine::GameObject::Create(engine::TypeOf<T>().Name());
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        wire(*component);
        object->SetActive(true);
        return component;
    }
    // Each change leaves two lines in `story`, the state event's first and then that of "ready" or
    // "not ready". The captured references stay valid because Make calls the lambda before it
    // returns.
    AdvertReadyHandler* MakeReadyHandler(AdType adType = AdType::VideoReward) {
        return Make<AdvertReadyHandler>([&](AdvertReadyHandler& handler) {
            handler.monitoringAdType = adType;
            handler.adReadyStateEvent.Add(
                [this](bool ready) { story.push_back(ready ? "state ready" : "state not ready"); });
            handler.adReadyEvent.Add([this] { story.push_back("ready"); });
            handler.adNotReadyEvent.Add([this] { story.push_back("not ready"); });
        });
    }
    // Gives the service's request loop time to ask for an advert and the scripted SDK frames to
    // answer. Tests that need a loaded advert call it after the service has started.
    void LoadTheLoop() {
        AdvanceSeconds(1.0);
        StepFrames(4);
    }
};

TEST_F(AdvertSceneComponentsTest, TheReadyHandlerRaisesAtCreationThenOnlyOnChanges) {
    StartAccepted();
    MakeReadyHandler();
    // Nothing has changed yet, but the handler reports its first state all the same, so listeners
    // need not ask for it.
    EXPECT_EQ(story, (Story{"state not ready", "not ready"}));
    LoadTheLoop();
    EXPECT_EQ(story, (Story{"state not ready", "not ready", "state ready", "ready"}));
    story.clear();
    // Used up and loaded again between two frames: no change is seen.
    AdvertManager::DisplayAd(AdType::VideoReward, "", nullptr, nullptr, nullptr);
    sdk->RaiseLoaded(FakeAdsMediation::Format::Rewarded, RewardUnit);
    Step();
    EXPECT_TRUE(story.empty());
}

TEST_F(AdvertSceneComponentsTest, ASpecificAdvertMustBeReadyToo) {
    StartAccepted();
    LoadTheLoop();
    AdvertReadyHandler* handler = Make<AdvertReadyHandler>([](AdvertReadyHandler& h) {
        h.monitorForSpecificPlacement = true;
        h.monitorPlacementId = "reward-2";
    });
    // The loop has already loaded an advert of the watched type, so the type alone would count as
    // ready. The answer is still no because "reward-2" itself has not been loaded.
    EXPECT_FALSE(handler->GetAdReadyState());
    EXPECT_EQ(handler->AdInfo().ToString(), "VideoReward reward-2");
    sdk->RaiseLoaded(FakeAdsMediation::Format::Rewarded, "reward-2");
    EXPECT_TRUE(handler->GetAdReadyState());
}

// Shows the advert it watches, after the delay and only if still ready; never a banner of its own.
TEST_F(AdvertSceneComponentsTest, ShowingOnReadyShowsTheWatchedAdvertAfterTheDelay) {
    // The settings are written before the service starts. They hold two adverts, so the single
    // interstitial in the journal at the end also proves that the banner was not shown.
    WriteSettings(R"({"platformAdInfos": [{"platform": "Android", "adInfos": [
        {"adType": "Banner", "placementId": "banner-1"}, {"adType": "Interstitial", "placementId": "inter-1"}]}]})");
    StartAccepted();
    Make<AdvertReadyHandler>([](AdvertReadyHandler& h) {
        h.monitoringAdType = AdType::Interstitial;
        h.displayAdOnReady = true;
        h.delayDisplayAdOnReady = 1;
    });
    LoadTheLoop();
    // The loop and this wait leave the delay of 1 second unfinished. The next 0.2 seconds bring
    // the wait to 1.1 and past it.
    AdvanceSeconds(0.9);
    EXPECT_TRUE(sdk->JournalOf("Show").empty());
    AdvanceSeconds(0.2);
    EXPECT_EQ(sdk->JournalOf("Show"), (std::vector<std::string>{"ShowInterstitial(inter-1)"}));
}

TEST_F(AdvertSceneComponentsTest, ABannerWatchedIsShownOnceWhenItIsReady) {
    WriteSettings(R"({"platformAdInfos": [{"platform": "Android", "adInfos": [
        {"adType": "Banner", "placementId": "banner-1"}]}]})");
    StartAccepted();
    Make<AdvertReadyHandler>([](AdvertReadyHandler& h) {
        h.monitoringAdType = AdType::Banner;
        h.displayAdOnReady = true;
    });
    LoadTheLoop();
    // Two more seconds of frames run while the banner stays ready. A handler that acted on the
    // state instead of its change would add further ShowBanner lines.
    AdvanceSeconds(2);
    EXPECT_EQ(sdk->JournalOf("ShowBanner"), (std::vector<std::string>{"ShowBanner(banner-1)"}));
    EXPECT_TRUE(AdvertManager::IsAdActive(AdType::Banner));
}

TEST_F(AdvertSceneComponentsTest, TheRemovedAdsHandlerFollowsTheFlagFromItsStartOn) {
    Start();
    RemoveAdsHandler* handler = Make<RemoveAdsHandler>([this](RemoveAdsHandler& h) {
        h.removedAdsEvent.Add([this] { story.push_back("removed"); });
        h.notRemovedAdsEvent.Add([this] { story.push_back("not removed"); });
    });
    AdvertManager::SetManualRemoveAds(false);
    // Setting the flag raises nothing yet, as the handler first reports at its start, in the next
    // frame.
    EXPECT_TRUE(story.empty());
    Step();
    EXPECT_EQ(story, (Story{"not removed"}));
    // Of the five calls from here on, three add a "removed" line although the flag changes once.
    // Listeners must therefore bear hearing the same state again.
    AdvertManager::SetManualRemoveAds(true);
    handler->SetEnabled(false);
    AdvertManager::SetManualRemoveAds(true);
    handler->SetEnabled(true);
    handler->Refresh();
    EXPECT_EQ(story, (Story{"not removed", "removed", "removed", "removed"}));
}

TEST_F(AdvertSceneComponentsTest, TheSamplePanelShowsWhatTheServiceDid) {
    StartAccepted();
    engine::Text* last = nullptr;
    engine::Text* time = nullptr;
    engine::Text* result = nullptr;
    engine::GameObject* enabled = engine::GameObject::Create("Enabled");
    ExampleAdvertInteraction* panel = Make<ExampleAdvertInteraction>([&](ExampleAdvertInteraction& p) {
        last = p.textLastThingToHappen = p.GetGameObject()->AddComponent<engine::Text>();
        time = p.textRequestTotalTime = engine::GameObject::Create("Time")->AddComponent<engine::Text>();
        result = p.textLastAdWatchResult = engine::GameObject::Create("Result")->AddComponent<engine::Text>();
        p.enabledObject = enabled;
        // Switched off first, so that finding it active later proves the panel switched it on.
        enabled->SetActive(false);
    });
    // The service was started before the panel existed and no frame has run since, so the panel
    // has to take this state up as it wakes.
    EXPECT_EQ(last->text, "Initialisation Complete");
    EXPECT_TRUE(enabled->ActiveSelf());
    // Nothing is loaded yet, so this press ends in a log line. The single ShowRewardedAd in the
    // journal at the end belongs to the second press.
    panel->OnRequestDisplayAdButtonPressed();
    EXPECT_TRUE(LogContains("Has no ad to display"));
    LoadTheLoop();
    EXPECT_EQ(last->text, "Advert Cached");
    EXPECT_EQ(time->text, "0");
    panel->OnRequestDisplayAdButtonPressed();
    EXPECT_EQ(last->text, "Display Ad Called");
    StepFrames(2);
    EXPECT_EQ(result->text, "Ad Fully Watched");
    EXPECT_EQ(sdk->JournalOf("Show"), (std::vector<std::string>{"ShowRewardedAd(reward-1)"}));

    // The count is compared with its earlier value, not with zero, because others may listen too.
    // A panel that kept its subscription would still be called after its object was gone.
    const std::size_t subscribers = AdvertManager::BeginAdRequestAction().Count();
    engine::Destroy(panel->GetGameObject());
    Step();
    EXPECT_EQ(AdvertManager::BeginAdRequestAction().Count(), subscribers - 1);
}

}  // namespace
